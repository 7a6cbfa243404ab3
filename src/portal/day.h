#pragma once
// One local day of activity: per-program totals and the timeline, with its stored form (the day file).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace pelicorva::portal {

struct Segment {
  std::string kind;         // "work", "other" or "idle"
  std::uint32_t start = 0;  // seconds since local midnight
  std::uint32_t end = 0;
  bool operator==(const Segment&) const = default;
};

struct AppTime {
  std::string category;  // fixed when the entry was created
  std::uint64_t seconds = 0;
  bool operator==(const AppTime&) const = default;
};

struct Day {
  std::string date;  // "%Y-%m-%d"
  std::optional<std::uint32_t> first_seen;
  std::optional<std::uint32_t> last_seen;
  std::map<std::string, AppTime> apps;  // by display name, in byte order
  std::vector<Segment> segments;
  bool operator==(const Day&) const = default;
};

// A day that holds only its date.
Day empty_day(std::string date);

// "activity-<date>.json"
std::string day_file_name(std::string_view date);

// The day file: compact JSON, members in field order, text beyond ASCII as UTF-8.
std::string write_day(const Day& day);
// None when the file is refused (the caller then treats it as absent).
std::optional<Day> parse_day(std::string_view content);

nlohmann::json segment_to_json(const Segment& segment);

}  // namespace pelicorva::portal
