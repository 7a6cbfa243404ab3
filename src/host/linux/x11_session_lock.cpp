// Lock state of the session. X11 has no single answer: xscreensaver publishes it on the root window,
// systemd-logind on the system bus, and desktop lockers through the session's screen-saver service. Each
// source may be missing; a missing or silent source means "not locked".
#include <X11/Xatom.h>
#include <gio/gio.h>

#include <atomic>
#include <chrono>
#include <cstring>

#include "host/linux/x11_foreground_probe.h"

namespace pelicorva::host {
namespace {

constexpr int kBusTimeoutMs = 250;
// A source that is not there (no bus, no such service, xscreensaver not running) is asked again only after
// this long, so a desktop without it does not pay for the question every few seconds.
constexpr std::chrono::seconds kAbsentSourceRetry{60};

class Backoff {
 public:
  bool due() const { return std::chrono::steady_clock::now().time_since_epoch().count() >= next_.load(); }
  void absent() {
    next_ = (std::chrono::steady_clock::now() + kAbsentSourceRetry).time_since_epoch().count();
  }

 private:
  std::atomic<std::chrono::steady_clock::rep> next_{0};
};

enum class Answer { Locked, Unlocked, Absent };

Answer xscreensaver_answer(Display* display) {
  Atom status = XInternAtom(display, "_SCREENSAVER_STATUS", True);
  Atom lock = XInternAtom(display, "LOCK", True);
  if (status == None || lock == None) return Answer::Absent;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  bool locked = false;
  if (XGetWindowProperty(display, DefaultRootWindow(display), status, 0, 1, False, XA_INTEGER, &type, &format,
                         &count, &after, &data) == Success &&
      data && format == 32 && count >= 1)
    locked = static_cast<Atom>(*reinterpret_cast<long*>(data)) == lock;
  if (data) XFree(data);
  return locked ? Answer::Locked : Answer::Unlocked;
}

// One boolean out of a D-Bus call's reply; absent when the bus or the service is not there.
Answer call_for_boolean(GBusType bus_type, const char* name, const char* path, const char* interface,
                        const char* method, GVariant* parameters, bool property) {
  GDBusConnection* bus = g_bus_get_sync(bus_type, nullptr, nullptr);
  if (!bus) {
    if (parameters) g_variant_unref(g_variant_ref_sink(parameters));
    return Answer::Absent;
  }
  GError* error = nullptr;
  GVariant* reply =
      g_dbus_connection_call_sync(bus, name, path, interface, method, parameters, nullptr,
                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kBusTimeoutMs, nullptr, &error);
  bool value = false;
  bool absent = false;
  if (error) {
    absent = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
             g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER) ||
             g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD) ||
             g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT);
    g_error_free(error);
  }
  if (reply) {
    GVariant* inner = nullptr;
    if (property) {
      g_variant_get(reply, "(v)", &inner);
    } else {
      inner = g_variant_get_child_value(reply, 0);
    }
    if (inner && g_variant_is_of_type(inner, G_VARIANT_TYPE_BOOLEAN)) value = g_variant_get_boolean(inner);
    if (inner) g_variant_unref(inner);
    g_variant_unref(reply);
  }
  g_object_unref(bus);
  if (absent) return Answer::Absent;
  return value ? Answer::Locked : Answer::Unlocked;
}

Answer logind_answer() {
  return call_for_boolean(G_BUS_TYPE_SYSTEM, "org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
                          "org.freedesktop.DBus.Properties", "Get",
                          g_variant_new("(ss)", "org.freedesktop.login1.Session", "LockedHint"), true);
}

Answer session_screensaver_answer() {
  return call_for_boolean(G_BUS_TYPE_SESSION, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                          "org.freedesktop.ScreenSaver", "GetActive", nullptr, false);
}

}  // namespace

bool x11_session_locked(Display* display) {
  static Backoff xscreensaver, logind, screensaver;
  auto ask = [](Backoff& backoff, auto question) {
    if (!backoff.due()) return false;
    Answer answer = question();
    if (answer == Answer::Absent) backoff.absent();
    return answer == Answer::Locked;
  };
  return ask(xscreensaver, [&] { return xscreensaver_answer(display); }) || ask(logind, logind_answer) ||
         ask(screensaver, session_screensaver_answer);
}

}  // namespace pelicorva::host
