/*
 * Picks and implements the notification-area icon: Tray::create uses a StatusNotifierItem when a
 * watcher is present and otherwise falls back to an XEmbed GtkStatusIcon, which it also does when
 * the StatusNotifierItem cannot be made. The XEmbed icon builds its menu once, sending chosen
 * items to on_menu_event instead of the application's menu handler. Left clicks (activate) and
 * right clicks (popup-menu) are both reported as click events. Right clicks always open the menu;
 * left clicks open it only when menu_on_left_click is set.
 */
#include "host/linux/gtk_tray.h"

#include "host/linux/gtk_app.h"
#include "host/linux/sni_tray.h"

// GtkStatusIcon is deprecated but is the one XEmbed tray icon GTK 3 offers, for desktops without a
// StatusNotifierItem watcher.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace pelicorva::host::gtk {
namespace {

class XEmbedTray final : public Tray {
 public:
  XEmbedTray(GtkApp& app, TrayOptions options) : app_(app), options_(std::move(options)) {
    icon_ = gtk_status_icon_new();
    if (GdkPixbuf* picture = pixbuf_from_png(options_.icon_png)) {
      gtk_status_icon_set_from_pixbuf(icon_, picture);
      g_object_unref(picture);
    } else {
      // With no PNG, or one that fails to decode, a themed icon name is used.
      gtk_status_icon_set_from_icon_name(icon_, "applications-internet");
    }
    gtk_status_icon_set_tooltip_text(icon_, options_.tooltip.c_str());
    // The tooltip text also serves as the icon's title.
    gtk_status_icon_set_title(icon_, options_.tooltip.c_str());
    menu_ = build_gtk_menu(app_, options_.menu, [this](const std::string& id) {
      if (options_.on_menu_event) options_.on_menu_event(app_, id);
    });
    // Sinking the floating reference makes this object the menu's owner; the destructor releases
    // it along with the icon.
    g_object_ref_sink(menu_);
    // Both signals get this as their data; the icon is released in the destructor.
    g_signal_connect(icon_, "activate", G_CALLBACK(on_activate), this);
    g_signal_connect(icon_, "popup-menu", G_CALLBACK(on_popup), this);
    gtk_status_icon_set_visible(icon_, TRUE);
  }
  ~XEmbedTray() override {
    g_object_unref(menu_);
    g_object_unref(icon_);
  }

 private:
  // Returns a new reference for the caller to unref, or null for a missing or undecodable PNG. The
  // extra ref is needed because the loader's pixbuf would otherwise die with the loader.
  static GdkPixbuf* pixbuf_from_png(const std::optional<std::string>& png) {
    if (!png) return nullptr;
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new_with_type("png", nullptr);
    GdkPixbuf* picture = nullptr;
    if (gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(png->data()), png->size(), nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
      picture = GDK_PIXBUF(g_object_ref(gdk_pixbuf_loader_get_pixbuf(loader)));
    }
    g_object_unref(loader);
    return picture;
  }

  void deliver(MouseButton button) {
    if (!options_.on_icon_event) return;
    // Every report is a button-up click with an empty last field, whichever signal caused it.
    TrayIconEvent event{TrayIconEvent::Kind::Click, button, ButtonState::Up, {}};
    options_.on_icon_event(app_, event);
  }

  static void on_activate(GtkStatusIcon*, gpointer data) {
    auto* self = static_cast<XEmbedTray*>(data);
    self->deliver(MouseButton::Left);
    if (self->options_.menu_on_left_click) self->popup(1, gtk_get_current_event_time());
  }

  static void on_popup(GtkStatusIcon*, guint button, guint time, gpointer data) {
    auto* self = static_cast<XEmbedTray*>(data);
    self->deliver(MouseButton::Right);
    self->popup(button, time);
  }

  // The button and time arguments are ignored; the menu opens at the pointer of the current GTK
  // event. That event is a copy that must be freed, and it may be null.
  void popup(guint, guint) {
    GdkEvent* trigger = gtk_get_current_event();
    gtk_menu_popup_at_pointer(GTK_MENU(menu_), trigger);
    if (trigger) gdk_event_free(trigger);
  }

  GtkApp& app_;
  TrayOptions options_;
  GtkStatusIcon* icon_ = nullptr;
  GtkWidget* menu_ = nullptr;
};

}  // namespace

Result<std::unique_ptr<Tray>> Tray::create(GtkApp& app, TrayOptions options) {
  if (sni_watcher_present()) {
    auto sni = make_sni_tray(app, options);
    // When the StatusNotifierItem attempt fails, the XEmbed icon is built instead; options is
    // moved only on that fallback path.
    if (sni) return std::move(sni).value();
  }
  return std::unique_ptr<Tray>(std::make_unique<XEmbedTray>(app, std::move(options)));
}

}  // namespace pelicorva::host::gtk
