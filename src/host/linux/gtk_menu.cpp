// Menus popped up at the pointer: built afresh from the menu value each time, items report their id to the
// application's menu handler.
#include "host/linux/gtk_tray.h"

#include "host/linux/gtk_app.h"

namespace pelicorva::host::gtk {
namespace {

// One per menu item that reports to the application; the signal's destroy notify frees it when the
// item's handler is dropped.
struct ItemTarget {
  GtkApp* app;
  std::string id;
};

void on_item_activate(GtkMenuItem*, gpointer data) {
  auto* target = static_cast<ItemTarget*>(data);
  target->app->menu_item_chosen(target->id);
}

}  // namespace

// Separators get no activate handler. An item whose checked has a value becomes a check item
// starting in that state, and enabled applies to every entry, separators included. The menu
// returned by gtk_menu_new carries a floating reference, so callers sink it to own it.
GtkWidget* build_gtk_menu(GtkApp& app, const Menu& menu, std::function<void(const std::string&)> on_item) {
  GtkWidget* widget = gtk_menu_new();
  for (const auto& item : menu.items) {
    GtkWidget* entry = nullptr;
    if (item.separator) {
      entry = gtk_separator_menu_item_new();
    } else if (item.checked) {
      entry = gtk_check_menu_item_new_with_label(item.text.c_str());
      gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(entry), *item.checked);
    } else {
      entry = gtk_menu_item_new_with_label(item.text.c_str());
    }
    gtk_widget_set_sensitive(entry, item.enabled);
    if (!item.separator) {
      if (on_item) {
        // Each item's id is copied into its own heap callback, which the closure's destroy notify
        // deletes.
        auto* callback = new std::function<void()>([on_item, id = item.id] { on_item(id); });
        g_signal_connect_data(
            entry, "activate",
            G_CALLBACK(+[](GtkMenuItem*, gpointer f) { (*static_cast<std::function<void()>*>(f))(); }),
            callback, [](gpointer f, GClosure*) { delete static_cast<std::function<void()>*>(f); },
            GConnectFlags(0));
      } else {
        g_signal_connect_data(
            entry, "activate", G_CALLBACK(on_item_activate), new ItemTarget{&app, item.id},
            [](gpointer t, GClosure*) { delete static_cast<ItemTarget*>(t); }, GConnectFlags(0));
      }
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(widget), entry);
  }
  gtk_widget_show_all(widget);
  return widget;
}

Result<void> show_menu_at_pointer(GtkApp& app, GtkWindow* over, const Menu& menu) {
  // A GdkWindow exists only once the GTK window is realized; without one there is nothing to
  // anchor the menu to.
  GdkWindow* gdk = over ? gtk_widget_get_window(GTK_WIDGET(over)) : nullptr;
  if (!gdk) return fail("the menu has no window to open over");
  GtkWidget* widget = build_gtk_menu(app, menu, nullptr);
  // The menu goes away with its last reference once it is closed.
  g_object_ref_sink(widget);
  g_signal_connect(widget, "deactivate", G_CALLBACK(+[](GtkMenuShell* shell, gpointer) {
                     g_idle_add(
                         [](gpointer m) {
                           g_object_unref(m);
                           return G_SOURCE_REMOVE;
                         },
                         shell);
                   }),
                   nullptr);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(gdk)));
  int x = 0, y = 0;
  gdk_window_get_device_position(gdk, pointer, &x, &y, nullptr);
  // A 1×1 rectangle at the pointer, given in coordinates relative to the window; both gravities
  // place the menu's top-left corner there.
  GdkRectangle at{x, y, 1, 1};
  gtk_menu_popup_at_rect(GTK_MENU(widget), gdk, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, nullptr);
  if (!gtk_widget_get_visible(widget)) {
    // A menu that did not appear has its sunk reference dropped here.
    g_object_unref(widget);
    return fail("the menu could not be shown");
  }
  return {};
}

}  // namespace pelicorva::host::gtk
