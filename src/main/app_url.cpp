/*
 * Chooses the web app's address: the environment override when it passes the UTF-8 and scheme
 * checks, otherwise the built-in https address on the portal host.
 */
#include "main/app_url.h"

#include <cstdlib>

namespace pelicorva::shell {
namespace {

constexpr const char* kAppUrlVariable = "PELICORVA_APP_URL";
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr std::string_view kBuiltInPath = "/app/";

bool valid_utf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; a continuation byte, or a byte of 0xF8
    // or above, gives 0 and fails.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    if (length == 0 || i + length > text.size()) return false;
    // The mask keeps the lead byte's payload bits: for é, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9,
    // while the overlong C0 80 yields 0 and is refused below.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string app_url(std::string_view portal_host) {
  if (const char* value = std::getenv(kAppUrlVariable)) {
    std::string_view text(value);
    if (valid_utf8(text) && (text.starts_with(kHttps) || text.starts_with(kHttp))) return std::string(text);
  }
  return std::string(kHttps) + std::string(portal_host) + std::string(kBuiltInPath);
}

}  // namespace pelicorva::shell
