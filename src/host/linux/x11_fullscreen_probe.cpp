#include "host/linux/x11_fullscreen_probe.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XRes.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

#include "host/linux/main_thread.h"

namespace pelicorva::host {
namespace {

// The decorations flag of the Motif window-manager hints.
constexpr unsigned long kMotifDecorationsFlag = 1UL << 1;

struct Property {
  Atom type = None;
  int format = 0;
  std::vector<long> items;  // format-32 items as the client library hands them over
};

std::optional<Property> read_property(Display* display, Window window, const char* name) {
  Atom atom = XInternAtom(display, name, True);
  if (atom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, atom, 0, 64, False, AnyPropertyType, &type, &format, &count, &after,
                         &data) != Success) {
    return std::nullopt;
  }
  std::optional<Property> out;
  if (type != None && format == 32) {
    const long* values = reinterpret_cast<const long*>(data);
    out = Property{type, format, std::vector<long>(values, values + count)};
  }
  if (data) XFree(data);
  return out;
}

bool holds_atom(Display* display, const std::optional<Property>& property, const char* name) {
  if (!property) return false;
  Atom atom = XInternAtom(display, name, True);
  return atom != None && std::find(property->items.begin(), property->items.end(), static_cast<long>(atom)) !=
                             property->items.end();
}

std::optional<int> client_pid(Display* display, Window window) {
  XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* values = nullptr;
  std::optional<int> pid;
  if (XResQueryClientIds(display, 1, &spec, &count, &values) == Success) {
    for (long i = 0; i < count && !pid; ++i) {
      pid_t found = XResGetClientPid(&values[i]);
      if (found > 0) pid = found;
    }
    XResClientIdsDestroy(count, values);
  }
  if (pid) return pid;
  // Clients on another machine have no pid the server knows; the window may still name one.
  auto named = read_property(display, window, "_NET_WM_PID");
  if (named && !named->items.empty()) return static_cast<int>(named->items[0]);
  return std::nullopt;
}

std::optional<Rect> client_rect(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  Window child = None;
  if (!XTranslateCoordinates(display, window, attributes.root, 0, 0, &x, &y, &child)) return std::nullopt;
  return Rect{x, y, attributes.width, attributes.height};
}

std::optional<ActiveWindowFacts> read_active_window(Display* display) {
  Window root = DefaultRootWindow(display);
  auto active = read_property(display, root, "_NET_ACTIVE_WINDOW");
  if (!active || active->items.empty() || active->items[0] == 0) return std::nullopt;
  Window window = static_cast<Window>(active->items[0]);

  ActiveWindowFacts facts;
  facts.pid = client_pid(display, window);
  auto types = read_property(display, window, "_NET_WM_WINDOW_TYPE");
  facts.desktop_or_dock = holds_atom(display, types, "_NET_WM_WINDOW_TYPE_DESKTOP") ||
                          holds_atom(display, types, "_NET_WM_WINDOW_TYPE_DOCK");
  auto state = read_property(display, window, "_NET_WM_STATE");
  facts.maximized = holds_atom(display, state, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                    holds_atom(display, state, "_NET_WM_STATE_MAXIMIZED_HORZ");
  facts.fullscreen_state = holds_atom(display, state, "_NET_WM_STATE_FULLSCREEN");
  if (auto extents = read_property(display, window, "_NET_FRAME_EXTENTS");
      extents && extents->items.size() == 4)
    facts.frame_extents = extents->items;
  if (auto motif = read_property(display, window, "_MOTIF_WM_HINTS"); motif && motif->items.size() >= 3) {
    if (motif->items[0] & kMotifDecorationsFlag) facts.motif_decorated = motif->items[2] != 0;
  }
  facts.client = client_rect(display, window);
  return facts;
}

std::vector<Rect> gdk_monitor_rects(GdkDisplay* display) {
  std::vector<Rect> rects;
  for (int i = 0, n = gdk_display_get_n_monitors(display); i < n; ++i) {
    GdkMonitor* monitor = gdk_display_get_monitor(display, i);
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    // GDK answers in application pixels; the X server's rectangles are physical.
    const int scale = gdk_monitor_get_scale_factor(monitor);
    rects.push_back({area.x * scale, area.y * scale, area.width * scale, area.height * scale});
  }
  return rects;
}

long long overlap(const Rect& a, const Rect& b) {
  long long w = std::min<long long>(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  long long h = std::min<long long>(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

long long distance_to(const Rect& a, const Rect& b) {
  long long dx = std::max<long long>({0, b.x - (a.x + a.width), a.x - (b.x + b.width)});
  long long dy = std::max<long long>({0, b.y - (a.y + a.height), a.y - (b.y + b.height)});
  return dx * dx + dy * dy;
}

// The monitor the window overlaps most; for a window on no monitor, the closest one.
std::optional<Rect> nearest_monitor(const Rect& window, const std::vector<Rect>& monitors) {
  std::optional<Rect> best;
  long long best_overlap = -1, best_distance = LLONG_MAX;
  for (const auto& monitor : monitors) {
    long long shared = overlap(window, monitor);
    long long distance = distance_to(window, monitor);
    if (shared > best_overlap || (shared == 0 && best_overlap == 0 && distance < best_distance)) {
      best = monitor;
      best_overlap = shared;
      best_distance = distance;
    }
  }
  return best;
}

class X11FullscreenProbe final : public FullscreenProbe {
 public:
  bool foreground_is_fullscreen() override {
    return gtk::run_on_main_and_wait([] { return test_on_main_thread(); });
  }

 private:
  static bool test_on_main_thread() {
    GdkDisplay* gdk_display = gdk_display_get_default();
    if (!gdk_display || !GDK_IS_X11_DISPLAY(gdk_display)) return false;
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display);
    gdk_x11_display_error_trap_push(gdk_display);
    auto facts = read_active_window(display);
    const bool failed = gdk_x11_display_error_trap_pop(gdk_display) != 0;
    if (failed || !facts) return false;
    return covers_monitor_without_title(*facts, static_cast<int>(getpid()), gdk_monitor_rects(gdk_display));
  }
};

}  // namespace

bool covers_monitor_without_title(const ActiveWindowFacts& facts, int own_pid,
                                  const std::vector<Rect>& monitors) {
  if (facts.pid && *facts.pid == own_pid) return false;
  if (facts.desktop_or_dock) return false;
  if (facts.maximized) return false;
  // A window manager's frame around the window is its title bar; without frame information the window's
  // own decorations hint decides, and a window in the full-screen state has none.
  bool titled = false;
  if (facts.frame_extents) {
    titled =
        std::any_of(facts.frame_extents->begin(), facts.frame_extents->end(), [](long v) { return v > 0; });
  } else {
    titled = !facts.fullscreen_state && facts.motif_decorated.value_or(true);
  }
  if (titled) return false;
  // Without a frame, the window's rectangle is the client's own.
  if (!facts.client) return false;
  const Rect& frame = *facts.client;
  auto monitor = nearest_monitor(frame, monitors);
  if (!monitor) return false;
  return frame.x <= monitor->x && frame.y <= monitor->y &&
         frame.x + frame.width >= monitor->x + monitor->width &&
         frame.y + frame.height >= monitor->y + monitor->height;
}

std::shared_ptr<FullscreenProbe> make_x11_fullscreen_probe() {
  return std::make_shared<X11FullscreenProbe>();
}

}  // namespace pelicorva::host
