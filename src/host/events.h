#pragma once
// Events that the desktop delivers to the application's handlers on the main thread.
#include "host/geometry.h"

namespace pelicorva::host {

struct WindowEvent {
  enum class Kind { CloseRequested, Destroyed, Resized, Moved, Focused, Unfocused };
  Kind kind = Kind::CloseRequested;

  // Only meaningful for CloseRequested: a prevented close leaves the window as it is.
  void prevent_close() { close_prevented = true; }
  bool close_prevented = false;
};

enum class MouseButton { Left, Right, Middle };
enum class ButtonState { Up, Down };

struct TrayIconEvent {
  enum class Kind { Click, DoubleClick, Enter, Move, Leave };
  Kind kind = Kind::Click;
  MouseButton button = MouseButton::Left;
  ButtonState state = ButtonState::Up;
  Point position;
};

}  // namespace pelicorva::host
