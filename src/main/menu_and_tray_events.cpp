#include "main/menu_and_tray_events.h"

#include "main/show_main_window.h"
#include "pet/pet_menu.h"

namespace pelicorva::shell {

void handle_menu_event(host::App& app, const std::string& item_id) {
  pet::handle_pet_menu_item(app, item_id);
}

void handle_tray_menu_event(host::App& app, const std::string& item_id) {
  if (item_id == kOpenItemId) show_main_window(app);
}

void handle_tray_icon_event(host::App& app, const host::TrayIconEvent& event) {
  if (event.kind == host::TrayIconEvent::Kind::Click && event.button == host::MouseButton::Left &&
      event.state == host::ButtonState::Up)
    show_main_window(app);
}

}  // namespace pelicorva::shell
