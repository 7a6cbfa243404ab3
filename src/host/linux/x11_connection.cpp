#include "host/linux/x11_connection.h"

#include <algorithm>
#include <vector>

namespace pelicorva::host {
namespace {

// The displays of the probes, whose errors are dropped; errors on any other display (GTK's own) go to
// the handler that was installed before ours.
std::mutex registry_mutex;
std::vector<Display*>& probe_displays() {
  static std::vector<Display*> displays;
  return displays;
}
XErrorHandler previous_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
  {
    std::lock_guard lock(registry_mutex);
    auto& displays = probe_displays();
    if (std::find(displays.begin(), displays.end(), display) != displays.end()) return 0;
  }
  return previous_handler ? previous_handler(display, error) : 0;
}

}  // namespace

X11Connection::X11Connection() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return;
  std::lock_guard lock(registry_mutex);
  probe_displays().push_back(display_);
  static std::once_flag installed;
  std::call_once(installed, [] { previous_handler = XSetErrorHandler(&on_x_error); });
}

X11Connection::~X11Connection() {
  if (!display_) return;
  {
    std::lock_guard lock(registry_mutex);
    auto& displays = probe_displays();
    displays.erase(std::remove(displays.begin(), displays.end(), display_), displays.end());
  }
  XCloseDisplay(display_);
}

}  // namespace pelicorva::host
