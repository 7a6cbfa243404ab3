#pragma once
// The notification-area icon and menus on GTK.
#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "host/menu.h"
#include "host/result.h"
#include "host/tray.h"

namespace pelicorva::host::gtk {

class GtkApp;

// A GTK menu for the value; each chosen item goes to `on_item`, or to the application's menu handler when
// `on_item` is empty.
GtkWidget* build_gtk_menu(GtkApp& app, const Menu& menu, std::function<void(const std::string&)> on_item);
Result<void> show_menu_at_pointer(GtkApp& app, GtkWindow* over, const Menu& menu);

class Tray {
 public:
  virtual ~Tray() = default;
  // A StatusNotifierItem when the desktop has a watcher for one, else an XEmbed icon.
  static Result<std::unique_ptr<Tray>> create(GtkApp& app, TrayOptions options);
};

}  // namespace pelicorva::host::gtk
