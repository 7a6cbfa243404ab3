#include "host/linux/x11_foreground_probe.h"

#include <X11/Xatom.h>
#include <X11/extensions/XRes.h>
#include <unistd.h>

#include <climits>
#include <string_view>

namespace pelicorva::host {
namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

// The first 32-bit item of a property on the window, of the given type.
std::optional<unsigned long> first_item(Display* display, Window window, const char* name, Atom type) {
  Atom property = XInternAtom(display, name, True);
  if (property == None) return std::nullopt;
  Atom actual_type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  int status = XGetWindowProperty(display, window, property, 0, 1, False, type, &actual_type, &format, &count,
                                  &after, &data);
  std::optional<unsigned long> value;
  if (status == Success && data && actual_type == type && format == 32 && count >= 1)
    value = *reinterpret_cast<unsigned long*>(data);
  if (data) XFree(data);
  return value;
}

std::optional<pid_t> pid_from_resources(Display* display, Window window) {
  int event_base = 0;
  int error_base = 0;
  if (!XResQueryExtension(display, &event_base, &error_base)) return std::nullopt;
  XResClientIdSpec spec{window, XRES_CLIENT_ID_PID_MASK};
  long count = 0;
  XResClientIdValue* ids = nullptr;
  if (XResQueryClientIds(display, 1, &spec, &count, &ids) != Success) return std::nullopt;
  std::optional<pid_t> pid;
  for (long i = 0; i < count && !pid; ++i) {
    if (XResGetClientIdType(&ids[i]) == XRES_CLIENT_ID_PID) {
      pid_t found = XResGetClientPid(&ids[i]);
      if (found > 0) pid = found;
    }
  }
  XResClientIdsDestroy(count, ids);
  return pid;
}

std::optional<pid_t> window_pid(Display* display, Window window) {
  if (auto pid = pid_from_resources(display, window)) return pid;
  if (auto pid = first_item(display, window, "_NET_WM_PID", XA_CARDINAL); pid && *pid > 0)
    return static_cast<pid_t>(*pid);
  return std::nullopt;
}

std::optional<std::string> executable_of(pid_t pid) {
  std::string link = "/proc/" + std::to_string(pid) + "/exe";
  char target[PATH_MAX];
  ssize_t size = ::readlink(link.c_str(), target, sizeof target);
  if (size <= 0 || static_cast<std::size_t>(size) >= sizeof target) return std::nullopt;
  std::string path(target, static_cast<std::size_t>(size));
  // A program whose file was replaced (an upgrade) still runs under its old name.
  if (path.ends_with(kDeletedSuffix)) path.resize(path.size() - kDeletedSuffix.size());
  return path;
}

}  // namespace

std::optional<std::string> X11ForegroundProbe::foreground_executable() {
  return x_.with_display(
      [](Display* display) -> std::optional<std::string> {
        if (x11_session_locked(display)) return std::string(kLockScreenProgram);
        auto active = first_item(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
        if (!active || *active == None) return std::nullopt;
        auto pid = window_pid(display, static_cast<Window>(*active));
        XSync(display, False);  // let a vanished window's errors arrive (and be dropped) now
        if (!pid) return std::nullopt;
        return executable_of(*pid);
      },
      std::optional<std::string>());
}

}  // namespace pelicorva::host
