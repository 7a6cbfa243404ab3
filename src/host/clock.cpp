/*
 * The real clock: milliseconds since the Unix epoch, and a sleep that blocks the calling thread.
 */
#include "host/clock.h"

#include <thread>

namespace pelicorva::host {

std::int64_t SystemClock::now_ms() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SystemClock::sleep_for(std::chrono::milliseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace pelicorva::host
