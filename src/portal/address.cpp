/*
 * Turns typed text into an http or https Address. prepare() rewrites the text as described above
 * it, libcurl's URL parser splits the result, and parse_address reads the scheme, host, port and
 * whole address back from that parser. percent_encode serves both prepare and encode_path_segment.
 * A failed step, a scheme other than http or https, or an empty host gives none.
 */
#include "portal/address.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace pelicorva::portal {
namespace {

// Upper-case hex digits, indexed by a nibble from 0 to 15.
constexpr char kHex[] = "0123456789ABCDEF";

// Appends '%' and two hex digits, high nibble first; a space (0x20) becomes "%20".
void percent_encode(std::string& out, unsigned char c) {
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// Controls, space, bytes from 0x7F up, double quotes and angle brackets are encoded everywhere;
// the query adds the single quote, and the path adds the backtick and braces instead.
bool needs_encoding(unsigned char c, bool in_query) {
  if (c <= 0x20 || c >= 0x7F || c == '"' || c == '<' || c == '>') return true;
  if (in_query) return c == '\'';
  return c == '`' || c == '{' || c == '}';
}

// What a browser does to the text before parsing it: outer controls and spaces dropped, tabs and line
// breaks removed, backslashes before the query read as "/", the fragment left out of the request, and the
// characters of the path and query that cannot stand in an address percent-encoded.
std::string prepare(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  std::string out;
  out.reserve(text.size() + 16);
  // Without "://" no authority is ever found, authority_end stays npos, and nothing in the text is
  // encoded.
  auto scheme_end = text.find("://");
  std::size_t authority_end = std::string_view::npos;
  bool in_query = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t' || c == '\n' || c == '\r') continue;
    // Everything from the first '#' is dropped, even a '#' inside the query.
    if (c == '#') break;
    if (c == '\\' && !in_query) c = '/';
    bool in_authority = scheme_end != std::string_view::npos && i >= scheme_end + 3 &&
                        authority_end == std::string_view::npos;
    if (in_authority && (c == '/' || c == '?')) authority_end = i;
    if (c == '?') in_query = true;
    bool past_authority = authority_end != std::string_view::npos;
    // The scheme and authority are copied unchanged; only the path and query go through
    // needs_encoding.
    if (past_authority && needs_encoding(c, in_query))
      percent_encode(out, c);
    else
      out += static_cast<char>(c);
  }
  return out;
}

// Deleters so the parse handle and each string curl hands out are freed on every return path.
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlText {
  char* text = nullptr;
  ~CurlText() { curl_free(text); }
};

// One component as a std::string; none when curl reports an error or returns no text.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
  CurlText value;
  if (curl_url_get(url, which, &value.text, flags) != CURLUE_OK || !value.text) return std::nullopt;
  return std::string(value.text);
}

}  // namespace

std::optional<Address> parse_address(std::string_view text) {
  std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url) return std::nullopt;
  std::string prepared = prepare(text);
  if (curl_url_set(url.get(), CURLUPART_URL, prepared.c_str(), 0) != CURLUE_OK) return std::nullopt;
  auto scheme = part(url.get(), CURLUPART_SCHEME);
  auto host = part(url.get(), CURLUPART_HOST);
  // CURLU_DEFAULT_PORT makes curl give the scheme's default, such as 443 for https, when the text
  // names no port.
  auto port = part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  // The full address is read back from the parser, so the requested URL is curl's form, not the
  // prepared text.
  auto full = part(url.get(), CURLUPART_URL);
  if (!scheme || !host || !port || !full || host->empty()) return std::nullopt;
  if (*scheme != "http" && *scheme != "https") return std::nullopt;
  Address address;
  address.url = std::move(*full);
  address.scheme = std::move(*scheme);
  address.host = std::move(*host);
  std::transform(address.host.begin(), address.host.end(), address.host.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  address.port = std::atoi(port->c_str());
  return address;
}

// Each byte is checked on its own: "a/b" becomes "a%2Fb" and "." becomes "%2E".
std::string encode_path_segment(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    // Dots are encoded too, so that "." and ".." cannot act as path steps.
    if (std::isalnum(c) || c == '-' || c == '_' || c == '~')
      out += static_cast<char>(c);
    else
      percent_encode(out, c);
  }
  return out;
}

}  // namespace pelicorva::portal
