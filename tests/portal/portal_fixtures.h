#pragma once
// Shared pieces of the portal tests: local time pinned to UTC, a private data folder, desktop probes whose
// answers the test sets, and a portal state on a fake clock.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "portal/portal_state.h"
#include "portal/sampler.h"
#include "support/fake_clock.h"
#include "support/shell_process.h"

namespace pelicorva::testing {

inline void use_utc() {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
}

// Milliseconds since the epoch of that UTC date and time.
inline std::int64_t utc_ms(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  return static_cast<std::int64_t>(::timegm(&parts)) * 1000;
}

inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

inline unsigned file_mode(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

class FakeForeground : public host::ForegroundProbe {
 public:
  std::optional<std::string> foreground_executable() override { return path; }
  std::optional<std::string> path;
};

class FakeIdle : public host::InputIdleClock {
 public:
  std::optional<std::uint32_t> idle_ms() override {
    if (!ticks) return std::nullopt;
    return ticks->now_ms - ticks->last_input_ms;
  }
  std::optional<host::InputTicks> input_ticks() override { return ticks; }
  void idle_for(std::uint32_t ms, std::uint32_t now = 1'000'000) { ticks = host::InputTicks{now, now - ms}; }
  std::optional<host::InputTicks> ticks = host::InputTicks{1'000'000, 1'000'000};
};

// A data folder, a fake clock on 2026-03-02 09:00:00 UTC and a state built from them.
class PortalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    use_utc();
    ::unsetenv("PELICORVA_API_BASE");
    ::unsetenv("PELICORVA_TOKEN");
  }

  std::shared_ptr<portal::PortalState> make_state() {
    return portal::init_portal_state(folder.path(), clock);
  }
  portal::PortalFields fields(portal::PortalState& state) {
    return state.locked([](portal::PortalFields& f) { return f; });
  }
  std::filesystem::path data(const std::string& name) const { return folder.path() / name; }

  TempDir folder;
  std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(utc_ms(2026, 3, 2, 9, 0, 0));
};

}  // namespace pelicorva::testing
