#pragma once
// The notification-area icon as a StatusNotifierItem on the session bus, its menu served with dbusmenu.
#include <memory>

#include "host/linux/gtk_tray.h"

namespace pelicorva::host::gtk {

bool sni_watcher_present();
Result<std::unique_ptr<Tray>> make_sni_tray(GtkApp& app, const TrayOptions& options);

}  // namespace pelicorva::host::gtk
