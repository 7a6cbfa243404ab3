#pragma once
// The full-screen test on X11: whether the active window belongs to another program and covers its whole
// monitor without a title bar, as a full-screen video or game does.
#include <memory>
#include <optional>
#include <vector>

#include "host/fullscreen_probe.h"
#include "host/geometry.h"

namespace pelicorva::host {

// What the test reads about the active window; filled from the X server, or by hand in tests.
struct ActiveWindowFacts {
  std::optional<int> pid;  // the client's process; none when the server cannot tell
  bool desktop_or_dock = false;
  bool maximized = false;  // both directions
  bool fullscreen_state = false;
  std::optional<std::vector<long>> frame_extents;  // left, right, top, bottom
  std::optional<bool> motif_decorated;             // none without a decorations hint
  std::optional<Rect> client;                      // in root coordinates
};

// The decision on the facts, in the order of the desktop-independent test: another process, not the
// desktop or a dock, not maximized, no title bar, and the frame rectangle covers the nearest monitor.
bool covers_monitor_without_title(const ActiveWindowFacts& facts, int own_pid,
                                  const std::vector<Rect>& monitors);

// Reads the X server on the GTK main thread (through GDK's display and error traps, so a window that
// vanishes mid-query only makes the answer false). Call only while GTK is initialised.
std::shared_ptr<FullscreenProbe> make_x11_fullscreen_probe();

}  // namespace pelicorva::host
