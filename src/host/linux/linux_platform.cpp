#include "host/linux/linux_platform.h"

#include "host/linux/x11_foreground_probe.h"
#include "host/linux/x11_fullscreen_probe.h"
#include "host/linux/x11_input_idle.h"

namespace pelicorva::host {

shell::Platform linux_platform() {
  shell::Platform platform;
  platform.idle = std::make_shared<X11InputIdle>();
  platform.foreground = std::make_shared<X11ForegroundProbe>();
  platform.fullscreen = make_x11_fullscreen_probe();
  return platform;
}

}  // namespace pelicorva::host
