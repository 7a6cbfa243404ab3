#pragma once
// The one clock of the native side. Every loop sleeps through it, so tests can replace it with a clock
// whose sleeps advance virtual time at once and the 5 s, 60 s and 3,600 s loops run in milliseconds.
#include <chrono>
#include <cstdint>

namespace pelicorva::host {

class Clock {
 public:
  virtual ~Clock() = default;
  // Wall clock, milliseconds since the Unix epoch.
  virtual std::int64_t now_ms() const = 0;
  virtual void sleep_for(std::chrono::milliseconds duration) = 0;
};

class SystemClock final : public Clock {
 public:
  std::int64_t now_ms() const override;
  void sleep_for(std::chrono::milliseconds duration) override;
};

}  // namespace pelicorva::host
