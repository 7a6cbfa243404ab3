#include "portal/local_time.h"

#include <cstdio>
#include <ctime>

namespace pelicorva::portal {

LocalTime local_time(std::int64_t epoch_ms) {
  std::int64_t seconds = epoch_ms / 1000;
  std::int64_t millis = epoch_ms % 1000;
  if (millis < 0) {
    millis += 1000;
    seconds -= 1;
  }
  std::time_t whole = static_cast<std::time_t>(seconds);
  std::tm parts{};
  localtime_r(&whole, &parts);
  LocalTime out;
  out.year = parts.tm_year + 1900;
  out.month = parts.tm_mon + 1;
  out.day = parts.tm_mday;
  out.hour = parts.tm_hour;
  out.minute = parts.tm_min;
  // A leap second reads as the last second of the minute.
  out.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
  out.nanosecond = millis * 1'000'000;
  out.utc_offset_seconds = parts.tm_gmtoff;
  return out;
}

std::string date_text(const LocalTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
  return text;
}

std::string today_string(const host::Clock& clock) {
  return date_text(local_now(clock));
}

std::uint32_t seconds_since_midnight(const LocalTime& time) {
  return static_cast<std::uint32_t>(time.hour * 3600 + time.minute * 60 + time.second);
}

}  // namespace pelicorva::portal
