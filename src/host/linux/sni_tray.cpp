#include "host/linux/sni_tray.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>
#include <libdbusmenu-glib/server.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "host/linux/gtk_app.h"

namespace pelicorva::host::gtk {
namespace {

constexpr const char* kWatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
constexpr const char* kItemPath = "/StatusNotifierItem";
constexpr const char* kMenuPath = "/MenuBar";

constexpr const char* kItemXml = R"xml(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>)xml";

// The icon as the item protocol wants it: ARGB32 in network byte order.
GVariant* pixmap_variant(const std::optional<std::string>& png) {
  GVariantBuilder pixmaps;
  g_variant_builder_init(&pixmaps, G_VARIANT_TYPE("a(iiay)"));
  if (png) {
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png->data()), png->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      GdkPixbuf* picture = gdk_pixbuf_loader_get_pixbuf(loader);
      int width = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
      int channels = gdk_pixbuf_get_n_channels(picture), stride = gdk_pixbuf_get_rowstride(picture);
      const guchar* pixels = gdk_pixbuf_read_pixels(picture);
      std::vector<guchar> argb;
      argb.reserve(static_cast<std::size_t>(width) * height * 4);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const guchar* p = pixels + y * stride + x * channels;
          argb.push_back(channels == 4 ? p[3] : 255);
          argb.push_back(p[0]);
          argb.push_back(p[1]);
          argb.push_back(p[2]);
        }
      }
      GVariant* bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, argb.data(), argb.size(), 1);
      g_variant_builder_add(&pixmaps, "(ii@ay)", width, height, bytes);
    }
    g_object_unref(loader);
  }
  return g_variant_builder_end(&pixmaps);
}

class SniTray final : public Tray {
 public:
  SniTray(GtkApp& app, const TrayOptions& options) : app_(app), options_(options) {}

  ~SniTray() override {
    if (registration_) g_dbus_connection_unregister_object(bus_, registration_);
    if (owner_) g_bus_unown_name(owner_);
    if (menu_server_) g_object_unref(menu_server_);
    if (node_) g_dbus_node_info_unref(node_);
    if (bus_) g_object_unref(bus_);
  }

  Result<void> start() {
    GError* error = nullptr;
    bus_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus_) return take_error(error);
    node_ = g_dbus_node_info_new_for_xml(kItemXml, &error);
    if (!node_) return take_error(error);
    static const GDBusInterfaceVTable vtable{on_method, on_get_property, nullptr, {}};
    registration_ = g_dbus_connection_register_object(bus_, kItemPath, node_->interfaces[0], &vtable, this,
                                                      nullptr, &error);
    if (!registration_) return take_error(error);

    menu_server_ = dbusmenu_server_new(kMenuPath);
    DbusmenuMenuitem* root = dbusmenu_menuitem_new();
    for (const auto& item : options_.menu.items) {
      DbusmenuMenuitem* entry = dbusmenu_menuitem_new();
      if (item.separator) {
        dbusmenu_menuitem_property_set(entry, DBUSMENU_MENUITEM_PROP_TYPE, "separator");
      } else {
        dbusmenu_menuitem_property_set(entry, DBUSMENU_MENUITEM_PROP_LABEL, item.text.c_str());
        dbusmenu_menuitem_property_set_bool(entry, DBUSMENU_MENUITEM_PROP_ENABLED, item.enabled);
        ids_.push_back(item.id);
        g_object_set_data(G_OBJECT(entry), "pelicorva-index", GINT_TO_POINTER(ids_.size()));
        g_signal_connect(entry, DBUSMENU_MENUITEM_SIGNAL_ITEM_ACTIVATED, G_CALLBACK(on_item), this);
      }
      dbusmenu_menuitem_child_append(root, entry);
      g_object_unref(entry);
    }
    dbusmenu_server_set_root(menu_server_, root);
    g_object_unref(root);

    service_ = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-1";
    owner_ = g_bus_own_name_on_connection(bus_, service_.c_str(), G_BUS_NAME_OWNER_FLAGS_NONE, nullptr,
                                          nullptr, nullptr, nullptr);
    GVariant* reply = g_dbus_connection_call_sync(
        bus_, kWatcherName, kWatcherPath, kWatcherName, "RegisterStatusNotifierItem",
        g_variant_new("(s)", service_.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, &error);
    if (!reply) return take_error(error);
    g_variant_unref(reply);
    return {};
  }

 private:
  static Result<void> take_error(GError* error) {
    std::string text = error ? error->message : "session bus failure";
    if (error) g_error_free(error);
    return fail(text);
  }

  void deliver(MouseButton button, int x, int y) {
    if (!options_.on_icon_event) return;
    TrayIconEvent event{TrayIconEvent::Kind::Click, button, ButtonState::Up, {x, y}};
    options_.on_icon_event(app_, event);
  }

  static void on_item(DbusmenuMenuitem* entry, guint, gpointer data) {
    auto* self = static_cast<SniTray*>(data);
    auto index =
        static_cast<std::size_t>(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(entry), "pelicorva-index")));
    if (index == 0 || index > self->ids_.size() || !self->options_.on_menu_event) return;
    self->options_.on_menu_event(self->app_, self->ids_[index - 1]);
  }

  static void on_method(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                        GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<SniTray*>(data);
    std::string name = method;
    if (name == "Activate" || name == "ContextMenu" || name == "SecondaryActivate") {
      int x = 0, y = 0;
      g_variant_get(parameters, "(ii)", &x, &y);
      MouseButton button = name == "Activate"      ? MouseButton::Left
                           : name == "ContextMenu" ? MouseButton::Right
                                                   : MouseButton::Middle;
      self->deliver(button, x, y);
    }
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }

  static GVariant* on_get_property(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                   const gchar* property, GError**, gpointer data) {
    auto* self = static_cast<SniTray*>(data);
    std::string name = property;
    const auto& tooltip = self->options_.tooltip;
    if (name == "Category") return g_variant_new_string("ApplicationStatus");
    if (name == "Id") return g_variant_new_string(self->app_.context().identity.identifier.c_str());
    if (name == "Title") return g_variant_new_string(tooltip.c_str());
    if (name == "Status") return g_variant_new_string("Active");
    if (name == "WindowId") return g_variant_new_int32(0);
    if (name == "IconName") return g_variant_new_string("");
    if (name == "IconPixmap") return pixmap_variant(self->options_.icon_png);
    if (name == "ToolTip") {
      return g_variant_new("(s@a(iiay)ss)", "", pixmap_variant(std::nullopt), tooltip.c_str(), "");
    }
    // The menu opens on a right click only; a left click is an activation of the item.
    if (name == "ItemIsMenu") return g_variant_new_boolean(self->options_.menu_on_left_click);
    if (name == "Menu") return g_variant_new_object_path(kMenuPath);
    return nullptr;
  }

  GtkApp& app_;
  TrayOptions options_;
  GDBusConnection* bus_ = nullptr;
  GDBusNodeInfo* node_ = nullptr;
  guint registration_ = 0;
  guint owner_ = 0;
  DbusmenuServer* menu_server_ = nullptr;
  std::string service_;
  std::vector<std::string> ids_;
};

}  // namespace

bool sni_watcher_present() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return false;
  GVariant* reply =
      g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kWatcherName),
                                  G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, nullptr);
  gboolean present = FALSE;
  if (reply) {
    g_variant_get(reply, "(b)", &present);
    g_variant_unref(reply);
  }
  g_object_unref(bus);
  return present;
}

Result<std::unique_ptr<Tray>> make_sni_tray(GtkApp& app, const TrayOptions& options) {
  auto tray = std::make_unique<SniTray>(app, options);
  if (auto started = tray->start(); !started) return started.failure();
  return std::unique_ptr<Tray>(std::move(tray));
}

}  // namespace pelicorva::host::gtk
