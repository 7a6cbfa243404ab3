#pragma once
#include "host/foreground_probe.h"
#include "host/linux/x11_connection.h"

namespace pelicorva::host {

// The program in front on an EWMH desktop: the root's _NET_ACTIVE_WINDOW, the owning client's pid from
// the X-Resource extension (or the window's _NET_WM_PID), and /proc/PID/exe. While the session is locked
// the lock screen is in front, and it is reported as the lock program.
class X11ForegroundProbe final : public ForegroundProbe {
 public:
  std::optional<std::string> foreground_executable() override;

 private:
  X11Connection x_;
};

// The name under which a locked session is reported, so the sampler counts it as idle.
inline constexpr const char* kLockScreenProgram = "lockapp";

// Whether the session is locked, from whichever source answers: xscreensaver's root property on the
// display, logind's LockedHint, or the session's screen-saver service. Every source fails safely to false.
bool x11_session_locked(Display* display);

}  // namespace pelicorva::host
