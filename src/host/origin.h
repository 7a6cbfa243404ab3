#pragma once
// The origin of a page address: scheme, host and port, compared the way the permission check needs.
#include <optional>
#include <string>
#include <string_view>

namespace pelicorva::host {

struct Origin {
  std::string scheme;  // lower case
  std::string host;    // lower case, without brackets
  std::optional<int> port;

  // None for an address without "scheme://host".
  static std::optional<Origin> parse(std::string_view url);
  // The port the address means: the one given, else the scheme's default (none for unknown schemes).
  std::optional<int> effective_port() const;
  std::string text() const;  // "scheme://host[:port]"
};

}  // namespace pelicorva::host
