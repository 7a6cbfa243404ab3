#pragma once
// The desktop probes the subsystems need beside the application handle. The program passes the X11
// implementations; tests pass fakes.
#include <memory>

#include "host/foreground_probe.h"
#include "host/fullscreen_probe.h"
#include "host/input_idle.h"

namespace pelicorva::shell {

struct Platform {
  std::shared_ptr<host::InputIdleClock> idle;
  std::shared_ptr<host::ForegroundProbe> foreground;
  std::shared_ptr<host::FullscreenProbe> fullscreen;
};

}  // namespace pelicorva::shell
