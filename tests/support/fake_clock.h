#pragma once
// A clock whose sleeps pass at once: each sleep advances virtual time and is recorded. A test ends a
// never-ending loop by setting `on_sleep` to throw StopLoop after the sleeps it wants to see.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "host/clock.h"

namespace pelicorva::testing {

struct StopLoop {};

class FakeClock : public host::Clock {
 public:
  explicit FakeClock(std::int64_t start_ms = 1'781'340'000'000) : now_(start_ms) {}

  std::int64_t now_ms() const override { return now_.load(); }
  void sleep_for(std::chrono::milliseconds duration) override {
    std::function<void(std::chrono::milliseconds)> hook;
    {
      std::lock_guard lock(mutex_);
      sleeps_.push_back(duration);
      hook = on_sleep;
    }
    now_ += duration.count();
    if (hook) hook(duration);
  }

  void set_now(std::int64_t ms) { now_ = ms; }
  void advance(std::chrono::milliseconds duration) { now_ += duration.count(); }
  std::vector<std::chrono::milliseconds> sleeps() const {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }

  // Called after every sleep, on the sleeping thread.
  std::function<void(std::chrono::milliseconds)> on_sleep;

 private:
  std::atomic<std::int64_t> now_;
  mutable std::mutex mutex_;
  std::vector<std::chrono::milliseconds> sleeps_;
};

}  // namespace pelicorva::testing
