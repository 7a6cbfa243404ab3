#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

namespace pelicorva::host {

// The system's wrapping 32-bit millisecond tick, now and at the last input.
struct InputTicks {
  std::uint32_t now_ms = 0;
  std::uint32_t last_input_ms = 0;
};

// Time since the user last touched the keyboard or the pointer.
class InputIdleClock {
 public:
  virtual ~InputIdleClock() = default;
  // Milliseconds since the last input; none when the desktop cannot tell.
  virtual std::optional<std::uint32_t> idle_ms() = 0;
  // The same as two readings of a 32-bit tick that wraps about every 49.7 days, for callers that compute the
  // elapsed time themselves; none when the desktop cannot tell.
  virtual std::optional<InputTicks> input_ticks() {
    auto idle = idle_ms();
    if (!idle) return std::nullopt;
    using namespace std::chrono;
    auto now = static_cast<std::uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    return InputTicks{now, static_cast<std::uint32_t>(now - *idle)};
  }
};

}  // namespace pelicorva::host
