#pragma once
#include <cstdint>
#include <optional>

namespace pelicorva::host {

// Time since the user last touched the keyboard or the pointer.
class InputIdleClock {
 public:
  virtual ~InputIdleClock() = default;
  // Milliseconds since the last input; none when the desktop cannot tell.
  virtual std::optional<std::uint32_t> idle_ms() = 0;
};

}  // namespace pelicorva::host
