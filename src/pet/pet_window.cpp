#include "pet/pet_window.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/acl.h"
#include "host/context.h"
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

// Characters no host may hold once its percent escapes are decoded (besides controls and DEL).
constexpr std::string_view kForbiddenHostChars = " #%/:<>?@[\\]^|";
constexpr std::string_view kLineBreaksAndTabs = "\t\n\r";
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kHttp = "http://";
constexpr int kLargestPort = 65535;

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool valid_host(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {
    if (host.size() < 3 || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](char c) { return hex_value(c) >= 0 || c == ':' || c == '.'; });
  }
  std::string decoded;
  for (std::size_t i = 0; i < host.size(); ++i) {
    if (host[i] == '%' && i + 2 < host.size() && hex_value(host[i + 1]) >= 0 && hex_value(host[i + 2]) >= 0) {
      decoded += static_cast<char>(hex_value(host[i + 1]) * 16 + hex_value(host[i + 2]));
      i += 2;
    } else {
      decoded += host[i];
    }
  }
  return !decoded.empty() && std::none_of(decoded.begin(), decoded.end(), [](unsigned char c) {
    return c < 0x20 || c == 0x7F || kForbiddenHostChars.find(static_cast<char>(c)) != std::string_view::npos;
  });
}

bool valid_port(std::string_view port) {
  if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  int value = 0;
  for (char c : port) value = value * 10 + (c - '0');
  return value <= kLargestPort;
}

// Whether a web address parses on its own the way the web view reads it: tabs and line breaks are dropped,
// the host ends at "/", "?", "#" or "\\", and must be a usable host with an optional port. Blanks in the
// path are fine (the web view escapes them); in the host they are not.
bool is_absolute_address(std::string_view address) {
  std::string cleaned;
  for (char c : address) {
    if (kLineBreaksAndTabs.find(c) == std::string_view::npos) cleaned += c;
  }
  std::string_view rest(cleaned);
  if (rest.starts_with(kHttps)) {
    rest.remove_prefix(kHttps.size());
  } else if (rest.starts_with(kHttp)) {
    rest.remove_prefix(kHttp.size());
  } else {
    return false;
  }
  std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
  if (auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  const auto colon = authority.rfind(':');
  const auto bracket = authority.rfind(']');
  if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  return valid_host(host) && valid_port(port);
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
