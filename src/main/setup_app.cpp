#include "main/setup_app.h"

#include <string>

#include "host/context.h"
#include "main/connect_main_window.h"
#include "main/menu_and_tray_events.h"
#include "main/update_loop.h"
#include "pet/pet_setup.h"
#include "portal/portal_state.h"
#include "portal/sync_loop.h"

namespace pelicorva::shell {
namespace {

constexpr const char* kTrayTooltip = "Pelicorva Portal";
constexpr const char* kOpenItemText = "Buka ruangmu";

}  // namespace

Result<void> setup_app(host::App& app, const Platform& platform) {
  // Enabled on every start; a refused write changes nothing else.
  (void)app.autostart().enable();

  // One portal state, shared by the commands (as managed state) and the sync loop.
  auto portal_state = portal::init_portal_state(app);
  (void)app.manage(portal_state);
  app.tasks().spawn([&app, portal_state, probes = portal::DesktopProbes{platform.foreground, platform.idle}] {
    portal::sync_loop(portal_state, probes, app.tasks());
  });

  pet::setup_pet(app, platform.fullscreen, platform.idle);

  host::TrayOptions tray;
  tray.icon_png = app.context().default_icon_png;
  tray.tooltip = kTrayTooltip;
  tray.menu.items.push_back(host::MenuItem{.id = std::string(kOpenItemId), .text = kOpenItemText});
  tray.menu_on_left_click = false;
  tray.on_menu_event = handle_tray_menu_event;
  tray.on_icon_event = handle_tray_icon_event;
  if (auto built = app.build_tray(std::move(tray)); !built) return built;

  app.tasks().spawn([&app] { connect_main_window(app); });
  app.tasks().spawn([&app, idle = platform.idle] { update_loop(app, idle); });

  return {};
}

}  // namespace pelicorva::shell
