#include "portal/sampler.h"

#include "portal/local_time.h"
#include "portal/program_names.h"
#include "portal/unicode_text.h"

namespace pelicorva::portal {
namespace {

// The lock screen counts as idle whatever the input says.
constexpr std::string_view kLockScreenName = "lockapp";
constexpr std::uint32_t kIdleAfterMs = 119'999;  // idle when more than this has passed since the last input
constexpr std::uint64_t kCreditSeconds = 5;
constexpr std::uint32_t kJoinGapSeconds = 15;
constexpr std::string_view kIdleKind = "idle";
constexpr std::string_view kUnidentifiedKind = "work";

std::optional<ProgramName> foreground_program(const DesktopProbes& probes) {
  if (!probes.foreground) return std::nullopt;
  auto path = probes.foreground->foreground_executable();
  if (!path) return std::nullopt;
  return name_program(repair_utf8(*path));
}

bool input_is_stale(const DesktopProbes& probes) {
  if (!probes.idle) return false;
  auto ticks = probes.idle->input_ticks();
  if (!ticks) return false;
  std::uint32_t elapsed = ticks->now_ms - ticks->last_input_ms;  // wraps like the tick itself
  return elapsed > kIdleAfterMs;
}

void extend_timeline(std::vector<Segment>& segments, const std::string& kind, std::uint32_t t) {
  if (!segments.empty()) {
    Segment& last = segments.back();
    std::uint32_t gap = t > last.end ? t - last.end : 0;
    if (last.kind == kind && gap <= kJoinGapSeconds) {
      last.end = t;
      return;
    }
  }
  segments.push_back(
      Segment{kind, t < kCreditSeconds ? 0 : t - static_cast<std::uint32_t>(kCreditSeconds), t});
}

}  // namespace

void sample_foreground(PortalFields& fields, const DesktopProbes& probes, const host::Clock& clock) {
  LocalTime now = local_now(clock);
  std::string today = date_text(now);
  if (fields.day.date != today) fields.day = empty_day(today);
  if (fields.paused || !fields.config) return;

  std::uint32_t t = seconds_since_midnight(now);
  auto program = foreground_program(probes);
  bool idle = program && equals_ignoring_ascii_case(program->display_name, kLockScreenName);
  if (!idle) idle = input_is_stale(probes);

  std::string kind;
  if (idle) {
    kind = kIdleKind;
  } else if (program) {
    auto [entry, created] = fields.day.apps.try_emplace(program->display_name, AppTime{program->category, 0});
    entry->second.seconds += kCreditSeconds;
    kind = program->category;
  } else {
    kind = kUnidentifiedKind;
  }

  if (!fields.day.first_seen) fields.day.first_seen = t;
  fields.day.last_seen = t;
  extend_timeline(fields.day.segments, kind, t);
}

}  // namespace pelicorva::portal
