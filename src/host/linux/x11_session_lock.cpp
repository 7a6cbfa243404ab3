// Lock state of the session. X11 has no single answer: xscreensaver publishes it on the root window,
// systemd-logind on the system bus, and desktop lockers through the session's screen-saver service. Each
// source may be missing; a missing or silent source means "not locked".
#include <X11/Xatom.h>
#include <gio/gio.h>

#include <cstring>

#include "host/linux/x11_foreground_probe.h"

namespace pelicorva::host {
namespace {

constexpr int kBusTimeoutMs = 250;

bool xscreensaver_locked(Display* display) {
  Atom status = XInternAtom(display, "_SCREENSAVER_STATUS", True);
  Atom lock = XInternAtom(display, "LOCK", True);
  if (status == None || lock == None) return false;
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
  return locked;
}

// One boolean out of a D-Bus call's reply, or false.
bool call_for_boolean(GBusType bus_type, const char* name, const char* path, const char* interface,
                      const char* method, GVariant* parameters, bool property) {
  GDBusConnection* bus = g_bus_get_sync(bus_type, nullptr, nullptr);
  if (!bus) {
    if (parameters) g_variant_unref(g_variant_ref_sink(parameters));
    return false;
  }
  GVariant* reply =
      g_dbus_connection_call_sync(bus, name, path, interface, method, parameters, nullptr,
                                  G_DBUS_CALL_FLAGS_NO_AUTO_START, kBusTimeoutMs, nullptr, nullptr);
  bool value = false;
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
  return value;
}

bool logind_locked() {
  return call_for_boolean(G_BUS_TYPE_SYSTEM, "org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
                          "org.freedesktop.DBus.Properties", "Get",
                          g_variant_new("(ss)", "org.freedesktop.login1.Session", "LockedHint"), true);
}

bool session_screensaver_active() {
  return call_for_boolean(G_BUS_TYPE_SESSION, "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                          "org.freedesktop.ScreenSaver", "GetActive", nullptr, false);
}

}  // namespace

bool x11_session_locked(Display* display) {
  return xscreensaver_locked(display) || logind_locked() || session_screensaver_active();
}

}  // namespace pelicorva::host
