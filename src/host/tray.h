#pragma once
// The notification-area icon: one per process, built once by the setup step.
#include <functional>
#include <optional>
#include <string>

#include <string>
#include "host/events.h"
#include "host/menu.h"

namespace pelicorva::host {

class App;

struct TrayOptions {
  std::optional<std::string> icon_png;  // the picture, as PNG bytes
  std::string tooltip;
  Menu menu;
  bool menu_on_left_click = true;
  std::function<void(App&, const std::string& item_id)> on_menu_event;
  std::function<void(App&, const TrayIconEvent&)> on_icon_event;
};

}  // namespace pelicorva::host
