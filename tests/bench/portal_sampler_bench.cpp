// Cost of the activity sampler's work: one sample with the real X11 probes (run under a display, e.g.
// tests/desktop/xvfb-session.sh), and writing a full day's record to its file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "host/linux/x11_foreground_probe.h"
#include "host/linux/x11_input_idle.h"
#include "portal/atomic_file.h"
#include "portal/day.h"
#include "portal/sampler.h"
#include "support/fake_clock.h"

namespace {

using namespace pelicorva;

void SampleWithX11Probes(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("needs a display");
    return;
  }
  portal::DesktopProbes probes{std::make_shared<host::X11ForegroundProbe>(),
                               std::make_shared<host::X11InputIdle>()};
  portal::PortalFields fields;
  fields.config = portal::Config{"http://127.0.0.1:1", "t"};
  testing::FakeClock clock;
  for (auto _ : state) {
    clock.advance(std::chrono::seconds(5));
    portal::sample_foreground(fields, probes, clock);
  }
}
BENCHMARK(SampleWithX11Probes)->Unit(benchmark::kMicrosecond);

// A day sampled every 5 s from midnight to midnight with the kind changing at every sample (the most
// segments a day can hold) and 200 programs.
portal::Day full_day() {
  portal::Day day = portal::empty_day("2026-03-02");
  for (int i = 0; i < 200; ++i)
    day.apps["Program " + std::to_string(i)] = {i % 3 ? "work" : "other", 432u * i};
  for (std::uint32_t sample = 0; sample < 17'280; ++sample) {
    std::uint32_t t = sample * 5 + 5;
    day.segments.push_back({sample % 2 ? "work" : "idle", t - 5, t});
  }
  day.first_seen = 5;
  day.last_seen = 86'400;
  return day;
}

void WriteFullDay(benchmark::State& state) {
  portal::Day day = full_day();
  auto folder = std::filesystem::temp_directory_path() / "pelicorva-bench-day";
  std::filesystem::create_directories(folder);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string content = portal::write_day(day);
    bytes = content.size();
    if (!portal::write_file_atomically(folder / portal::day_file_name(day.date), content))
      state.SkipWithError("write failed");
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(folder);
}
BENCHMARK(WriteFullDay)->Unit(benchmark::kMillisecond);

void SerialiseFullDay(benchmark::State& state) {
  portal::Day day = full_day();
  for (auto _ : state) benchmark::DoNotOptimize(portal::write_day(day));
}
BENCHMARK(SerialiseFullDay)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
void LockSources(benchmark::State& state) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    state.SkipWithError("needs a display");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(pelicorva::host::x11_session_locked(display));
  XCloseDisplay(display);
}
BENCHMARK(LockSources)->Unit(benchmark::kMicrosecond);
void IdleOnly(benchmark::State& state) {
  pelicorva::host::X11InputIdle idle;
  for (auto _ : state) benchmark::DoNotOptimize(idle.idle_ms());
}
BENCHMARK(IdleOnly)->Unit(benchmark::kMicrosecond);
}  // namespace
BENCHMARK_MAIN();
