#pragma once
// Helpers of the desktop tests: driving the GTK main loop from the test thread and reading the output of
// the desktop tools (xdotool, xwininfo, xprop) that the tests run with fixed arguments.
#include <glib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace pelicorva::testing {

// Spins the main loop until the condition holds or the time is up; false when the time ran out.
template <class Condition>
bool pump_until(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    g_main_context_iteration(nullptr, FALSE);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

inline void pump_for(std::chrono::milliseconds duration) {
  pump_until([] { return false; }, duration);
}

inline std::string command_output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

}  // namespace pelicorva::testing
