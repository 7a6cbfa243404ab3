/*
 * Parses and orders semantic versions. parse_version validates and drops the build part, collects
 * the pre-release identifiers, then requires exactly three numeric core parts. operator<=>
 * compares the core numbers first and then the pre-release identifiers one by one.
 */
#include "host/updater/version.h"

#include <algorithm>
#include <charconv>

namespace pelicorva::updater {
namespace {

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::uint64_t> number(std::string_view text) {
  // Leading zeros are refused ("01"), and from_chars refuses values too large for 64 bits.
  if (!all_digits(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Always returns at least one part, and empty parts are kept, so "1..2" gives {"1", "", "2"};
// valid_identifier or number rejects the empty one later.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool valid_identifier(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
  });
}

std::strong_ordering compare_identifier(const std::string& a, const std::string& b) {
  bool a_num = all_digits(a), b_num = all_digits(b);
  if (a_num && b_num) {
    // Parsed numeric identifiers never have leading zeros, so the longer one is larger and equal
    // lengths compare as text: "9" < "10".
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  // Numeric identifiers rank below alphanumeric ones.
  if (a_num != b_num) return a_num ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::strong_ordering Version::operator<=>(const Version& other) const {
  if (auto c = major <=> other.major; c != 0) return c;
  if (auto c = minor <=> other.minor; c != 0) return c;
  if (auto c = patch <=> other.patch; c != 0) return c;
  // A release ranks above every pre-release of the same number.
  if (prerelease.empty() || other.prerelease.empty()) return prerelease.empty() <=> other.prerelease.empty();
  for (std::size_t i = 0; i < std::min(prerelease.size(), other.prerelease.size()); ++i)
    if (auto c = compare_identifier(prerelease[i], other.prerelease[i]); c != 0) return c;
  // When all shared identifiers are equal, more identifiers rank higher: 1.0.0-alpha <
  // 1.0.0-alpha.1.
  return prerelease.size() <=> other.prerelease.size();
}

std::optional<Version> parse_version(std::string_view text) {
  if (auto plus = text.find('+'); plus != std::string_view::npos) {
    auto build = text.substr(plus + 1);
    for (auto id : split(build, '.'))
      if (!valid_identifier(id)) return std::nullopt;
    text = text.substr(0, plus);
  }
  Version version;
  // The first dash starts the pre-release, since the numeric core holds none, and identifiers
  // after it may contain dashes; "1.2.3-rc.1+b.5" gives core 1, 2, 3 and pre-release {"rc", "1"}.
  if (auto dash = text.find('-'); dash != std::string_view::npos) {
    for (auto id : split(text.substr(dash + 1), '.')) {
      if (!valid_identifier(id) || (all_digits(id) && !number(id))) return std::nullopt;
      version.prerelease.emplace_back(id);
    }
    text = text.substr(0, dash);
  }
  auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

}  // namespace pelicorva::updater
