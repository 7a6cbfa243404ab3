#pragma once
// A private connection to the X server for the desktop probes. Errors on it (a window that closed while we
// asked about it) are ignored instead of ending the process, and every request is made under its lock, so
// a probe may be called from any thread.
#include <X11/Xlib.h>

#include <mutex>

namespace pelicorva::host {

class X11Connection {
 public:
  X11Connection();  // not connected when no display can be opened
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  // Runs the function with the display (never null) under the lock; the fallback when not connected.
  template <class F, class T>
  T with_display(F&& f, T fallback) {
    std::lock_guard lock(mutex_);
    if (!display_) return fallback;
    return f(display_);
  }

 private:
  std::mutex mutex_;
  Display* display_ = nullptr;
};

}  // namespace pelicorva::host
