#pragma once
// The application's menu handler and the notification-area icon's two handlers. Every menu event of the
// application reaches both menu handlers: the pet's items and the icon's one item alike.
#include <string>
#include <string_view>

#include "host/app.h"
#include "host/events.h"

namespace pelicorva::shell {

// The one item of the notification-area icon's menu.
inline constexpr std::string_view kOpenItemId = "open";

// Passes the chosen item to the pet's menu actions, which ignore ids that are not theirs.
void handle_menu_event(host::App& app, const std::string& item_id);
// Shows window `main` for the item `open`; every other id is ignored.
void handle_tray_menu_event(host::App& app, const std::string& item_id);
// Shows window `main` when the left button is released over the icon; everything else is ignored (the icon
// opens its menu on a right click by itself).
void handle_tray_icon_event(host::App& app, const host::TrayIconEvent& event);

}  // namespace pelicorva::shell
