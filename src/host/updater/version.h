#pragma once
// Release versions as the update manifest and the configuration write them: MAJOR.MINOR.PATCH with an
// optional "-pre.release" part and an optional "+build" part, ordered by the semantic-versioning rules.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelicorva::updater {

struct Version {
  std::uint64_t major = 0, minor = 0, patch = 0;
  std::vector<std::string> prerelease;  // empty for a release

  // Build metadata is not part of the order.
  std::strong_ordering operator<=>(const Version& other) const;
  bool operator==(const Version& other) const { return (*this <=> other) == 0; }
};

std::optional<Version> parse_version(std::string_view text);

}  // namespace pelicorva::updater
