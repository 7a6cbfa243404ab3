#pragma once
// A window of the application, as the subsystems see it. Handles may be used from any thread: operations
// are carried out on the main thread. A failed operation is reported and changes nothing; callers that the
// program's rules tell to drop failures just ignore the result.
#include <optional>
#include <string>

#include "host/geometry.h"
#include "host/result.h"

namespace pelicorva::host {

// How a window is made: from the configuration (window `main`) or at run time (the pet window).
struct WindowOptions {
  std::string label;
  std::string url;  // an absolute address; embedded pages are on the embedded origin
  std::string title;
  Size size{800, 600};  // logical pixels
  std::optional<Size> min_size;
  std::optional<Point> position;  // physical pixels; centred on the screen when absent
  bool decorations = true;
  bool transparent = false;
  bool always_on_top = false;
  bool skip_taskbar = false;
  bool focusable = true;
  bool visible = true;
  bool resizable = true;
  bool shadow = true;
};

class Window {
 public:
  virtual ~Window() = default;

  virtual std::string label() const = 0;
  virtual Result<void> navigate(const std::string& url) = 0;
  virtual std::optional<std::string> url() const = 0;
  virtual Result<void> show() = 0;
  virtual Result<void> hide() = 0;
  virtual Result<void> unminimize() = 0;
  virtual Result<void> set_focus() = 0;
  virtual Result<void> close() = 0;    // a close request, as if the user asked: the handler may prevent it
  virtual Result<void> destroy() = 0;  // removes the window without asking
  virtual Result<void> set_always_on_top(bool on) = 0;
  virtual Result<void> set_size(Size physical) = 0;
  virtual Result<void> set_position(Point physical) = 0;
  virtual std::optional<Size> outer_size() const = 0;
  virtual std::optional<Point> outer_position() const = 0;
  virtual std::optional<bool> is_visible() const = 0;
  virtual std::optional<bool> is_minimized() const = 0;
  virtual std::optional<Monitor> current_monitor() const = 0;
  // The window's native id on the desktop (an X11 window id), to tell our own windows from others.
  virtual std::optional<unsigned long> native_id() const = 0;
};

}  // namespace pelicorva::host
