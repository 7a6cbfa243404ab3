#include "main/setup_app.h"

#include <string>

#include "host/context.h"

namespace pelicorva::shell {
namespace {

constexpr const char* kTrayTooltip = "Pelicorva Portal";
constexpr const char* kOpenItemId = "open";
constexpr const char* kOpenItemText = "Buka ruangmu";

}  // namespace

Result<void> setup_app(host::App& app, const Platform& platform) {
  (void)platform;
  // Enabled on every start; a refused write changes nothing else.
  (void)app.autostart().enable();

  host::TrayOptions tray;
  tray.icon_png = app.context().default_icon_png;
  tray.tooltip = kTrayTooltip;
  tray.menu.items.push_back(host::MenuItem{.id = kOpenItemId, .text = kOpenItemText});
  tray.menu_on_left_click = false;
  if (auto built = app.build_tray(std::move(tray)); !built) return built;

  return {};
}

}  // namespace pelicorva::shell
