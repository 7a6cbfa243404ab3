#include "pet/pet_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/acl.h"
#include "host/context.h"
#include "host/origin.h"
#include "main/app_url.h"
#include "pet/pet_flags.h"
#include "pet/pet_settings_file.h"

namespace pelicorva::pet {
namespace {

constexpr const char* kPetWindowTitle = "Tovik";
constexpr std::string_view kPetPageFile = "tovik-pet.html";
constexpr const char* kPetSettingsEvent = "pet-settings";
constexpr const char* kPetChangedEvent = "pet-changed";
constexpr double kRightMargin = 24;
constexpr auto kFirstShowDelay = std::chrono::seconds(4);

// An address that stands on its own: a scheme, a host, and nothing a browser would refuse to load.
bool is_absolute_address(std::string_view address) {
  if (!host::Origin::parse(address)) return false;
  return std::none_of(address.begin(), address.end(),
                      [](unsigned char c) { return c <= 0x20 || c == 0x7F || c == '\\'; });
}

}  // namespace

host::Size pet_window_size(std::string_view size) {
  if (size == kSizeSmall) return {124, 148};
  if (size == kSizeLarge) return {160, 232};
  return {124, 184};
}

host::Point pet_window_position(const host::Monitor& monitor, host::Size logical_size) {
  const double scale = monitor.scale_factor > 0 ? monitor.scale_factor : 1.0;
  const auto& area = monitor.work_area;
  const double x = (area.x + area.width) / scale - logical_size.width - kRightMargin;
  const double y = (area.y + area.height) / scale - logical_size.height;
  return {static_cast<int>(std::lround(x * scale)), static_cast<int>(std::lround(y * scale))};
}

host::WindowOptions pet_window_options(const PetSettings& settings,
                                       const std::optional<host::Monitor>& primary, std::string url) {
  host::WindowOptions options;
  options.label = std::string(kPetWindowLabel);
  options.title = kPetWindowTitle;
  options.url = std::move(url);
  options.size = pet_window_size(settings.size);
  if (primary) options.position = pet_window_position(*primary, options.size);
  options.visible = false;
  options.transparent = true;
  options.decorations = false;
  options.shadow = false;
  options.always_on_top = true;
  options.skip_taskbar = true;
  options.resizable = false;
  options.focusable = false;
  return options;
}

PetPage pet_page_url(std::string_view app_url) {
  std::string address(app_url);
  if (!address.ends_with('/')) address += '/';
  address += kPetPageFile;
  if (is_absolute_address(address)) return {address, true};
  return {std::string(host::kEmbeddedOrigin) + "/" + std::string(kPetPageFile), false};
}

PetPage pet_page_url(const host::App& app) {
  return pet_page_url(shell::app_url(app.context().portal_host));
}

void apply_pet_window(host::App& app) {
  const PetSettings settings = load_pet_settings(app);
  const auto payload = pet_settings_json(settings);
  auto window = app.window(kPetWindowLabel);

  if (settings.enabled && window) {
    // The window takes physical pixels: scale the logical table size by the window's own monitor.
    auto monitor = window->current_monitor();
    if (!monitor) monitor = app.primary_monitor();
    const double scale = monitor && monitor->scale_factor > 0 ? monitor->scale_factor : 1.0;
    const host::Size logical = pet_window_size(settings.size);
    (void)window->set_size({static_cast<int>(std::lround(logical.width * scale)),
                            static_cast<int>(std::lround(logical.height * scale))});
    (void)app.emit(kPetSettingsEvent, payload);
  } else if (!settings.enabled && window) {
    (void)window->destroy();
  } else if (settings.enabled) {
    pet_flags(app).ready = false;
    auto options = pet_window_options(settings, app.primary_monitor(), pet_page_url(app).url);
    if (app.create_window(options)) start_pet_first_show(app);
  }

  if (app.window(kMainWindowLabel)) (void)app.emit(kPetChangedEvent, payload);
}

void reload_pet_page(host::App& app) {
  auto window = app.window(kPetWindowLabel);
  if (!window) return;
  auto page = pet_page_url(app);
  if (page.external) (void)window->navigate(page.url);
}

void pet_ready(host::App& app, host::Window& window) {
  auto& flags = pet_flags(app);
  flags.ready = true;
  if (!flags.fullscreen) (void)window.show();
}

void pet_first_show(host::App& app) {
  app.tasks().sleep_for(kFirstShowDelay);
  auto window = app.window(kPetWindowLabel);
  if (!window) return;
  auto& flags = pet_flags(app);
  flags.ready = true;
  if (flags.fullscreen) return;
  auto visible = window->is_visible();
  if (visible && !*visible) (void)window->show();
}

void start_pet_first_show(host::App& app) {
  app.tasks().spawn([&app] { pet_first_show(app); });
}

}  // namespace pelicorva::pet
