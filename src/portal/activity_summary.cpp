#include "portal/activity_summary.h"

#include <algorithm>
#include <cstdio>

namespace pelicorva::portal {
namespace {

using json = nlohmann::json;

constexpr std::uint32_t kBlipSeconds = 60;
constexpr std::string_view kWork = "work";
constexpr std::string_view kOther = "other";
constexpr std::string_view kIdle = "idle";

json app_entry(const std::string& name, const AppTime& time) {
  return json{{"category", time.category}, {"name", name}, {"seconds", time.seconds}};
}

json optional_json(const auto& value) {
  return value ? json(*value) : json(nullptr);
}

}  // namespace

std::string clock_label(std::uint32_t seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%02u:%02u", seconds / 3600, (seconds / 60) % 60);
  return text;
}

std::vector<Segment> merge_segments(const std::vector<Segment>& segments) {
  std::vector<Segment> stretches;
  for (const auto& segment : segments) {
    // A segment whose end lies before its start (the clock was set back) is no blip.
    bool blip = segment.end >= segment.start && segment.end - segment.start < kBlipSeconds;
    if (stretches.empty()) {
      stretches.push_back(segment);
    } else if (segment.kind == stretches.back().kind || blip) {
      stretches.back().end = segment.end;
    } else {
      stretches.push_back(segment);
    }
  }
  return stretches;
}

std::optional<json> activity_payload(const Day& day) {
  if (!day.first_seen || !day.last_seen) return std::nullopt;
  json timeline = json::array();
  for (const auto& stretch : merge_segments(day.segments)) {
    std::string start = clock_label(stretch.start);
    std::string end = clock_label(stretch.end);
    if (start != end) timeline.push_back(json{{"end", end}, {"kind", stretch.kind}, {"start", start}});
  }
  json apps = json::array();
  for (const auto& [name, time] : day.apps) {
    if (time.seconds != 0) apps.push_back(app_entry(name, time));
  }
  return json{{"apps", std::move(apps)},
              {"date", day.date},
              {"first_seen", clock_label(*day.first_seen)},
              {"last_seen", clock_label(*day.last_seen)},
              {"timeline", std::move(timeline)}};
}

json activity_today(PortalState& state) {
  return state.locked([](PortalFields& fields) {
    const Day& day = fields.day;
    std::uint64_t work = 0;
    std::uint64_t other = 0;
    std::vector<std::pair<std::string, AppTime>> apps(day.apps.begin(), day.apps.end());
    for (const auto& [name, time] : apps) {
      if (time.category == kWork) work += time.seconds;
      if (time.category == kOther) other += time.seconds;
    }
    std::stable_sort(apps.begin(), apps.end(),
                     [](const auto& a, const auto& b) { return a.second.seconds > b.second.seconds; });
    json app_list = json::array();
    for (const auto& [name, time] : apps) app_list.push_back(app_entry(name, time));

    // An idle stretch that runs backwards (the clock was set back) adds nothing.
    std::uint64_t idle = 0;
    json timeline = json::array();
    for (const auto& segment : day.segments) {
      if (segment.kind == kIdle && segment.end > segment.start) idle += segment.end - segment.start;
      timeline.push_back(segment_to_json(segment));
    }
    return json{{"apps", std::move(app_list)},
                {"configured", fields.config.has_value()},
                {"date", day.date},
                {"first_seen", optional_json(day.first_seen)},
                {"idle_seconds", idle},
                {"last_seen", optional_json(day.last_seen)},
                {"last_sync", optional_json(fields.last_sync)},
                {"other_seconds", other},
                {"paused", fields.paused},
                {"sync_error", optional_json(fields.sync_error)},
                {"timeline", std::move(timeline)},
                {"tracking", true},
                {"work_seconds", work}};
  });
}

}  // namespace pelicorva::portal
