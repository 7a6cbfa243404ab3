#pragma once
// Local wall-clock time taken from the runtime's clock (so tests can move it), broken down in the
// system's time zone.
#include <cstdint>
#include <string>

#include "host/clock.h"

namespace pelicorva::portal {

struct LocalTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t nanosecond = 0;  // fraction of the second
  long utc_offset_seconds = 0;
};

LocalTime local_time(std::int64_t epoch_ms);
inline LocalTime local_now(const host::Clock& clock) {
  return local_time(clock.now_ms());
}

// "%Y-%m-%d"
std::string date_text(const LocalTime& time);
// The current local date, "%Y-%m-%d".
std::string today_string(const host::Clock& clock);
// Whole seconds since local midnight.
std::uint32_t seconds_since_midnight(const LocalTime& time);

}  // namespace pelicorva::portal
