#pragma once
#include "host/input_idle.h"
#include "host/linux/x11_connection.h"

namespace pelicorva::host {

// The time since the last input from the X server's screen-saver extension.
class X11InputIdle final : public InputIdleClock {
 public:
  std::optional<std::uint32_t> idle_ms() override;

 private:
  X11Connection x_;
};

}  // namespace pelicorva::host
