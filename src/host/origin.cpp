/*
 * Splits a page address into the lowercased scheme, host and optional port of an Origin, fills in
 * the port for http and https, and prints an origin back as text. parse reads only up to the first
 * "/", "?" or "#" after "://", drops any user part, and rejects what it cannot split cleanly.
 */
#include "host/origin.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace pelicorva::host {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool valid_scheme(std::string_view scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
  return std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

}  // namespace

std::optional<Origin> Origin::parse(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos || !valid_scheme(url.substr(0, colon))) return std::nullopt;
  Origin origin;
  origin.scheme = lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // rfind keeps only what follows the last "@", so "a@b@host" gives "host".
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  std::string_view port;
  // A bracketed literal such as "[::1]:8080" gives host "::1" and port "8080"; anything after "]"
  // must be empty or begin with ':'.
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else if (auto c = authority.rfind(':'); c != std::string_view::npos) {
    // Without brackets the last colon splits host and port; "host:" leaves an empty port, which is
    // read as no port at all.
    host = authority.substr(0, c);
    port = authority.substr(c + 1);
  }
  if (host.empty()) return std::nullopt;
  origin.host = lower(host);
  if (!port.empty()) {
    int value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars accepts a leading '-', which the range check then rejects; trailing characters,
    // as in "80x", fail the end check.
    if (ec != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535)
      return std::nullopt;
    origin.port = value;
  }
  return origin;
}

std::optional<int> Origin::effective_port() const {
  if (port) return port;
  if (scheme == "https") return 443;
  if (scheme == "http") return 80;
  return std::nullopt;
}

std::string Origin::text() const {
  // A host containing ':' only comes from a bracketed address, so the brackets are put back; no
  // port is printed when none was given, even if effective_port would supply one.
  std::string out = scheme + "://" + (host.find(':') != std::string::npos ? "[" + host + "]" : host);
  if (port) out += ":" + std::to_string(*port);
  return out;
}

}  // namespace pelicorva::host
