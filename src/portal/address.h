#pragma once
// Server addresses as the HTTP client will use them: the text is read the way browsers read web addresses
// (backslashes as "/", "." and ".." segments resolved, characters that cannot stand in an address
// percent-encoded) and must be an http or https address.
#include <optional>
#include <string>
#include <string_view>

namespace pelicorva::portal {

struct Address {
  std::string url;     // the address as it is requested
  std::string scheme;  // "http" or "https"
  std::string host;    // lower case
  int port = 0;        // the one given, else the scheme's default
};

std::optional<Address> parse_address(std::string_view text);

// The text as one path segment: everything but letters, digits, "-", "_" and "~" percent-encoded.
std::string encode_path_segment(std::string_view text);

}  // namespace pelicorva::portal
