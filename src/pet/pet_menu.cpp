#include "pet/pet_menu.h"

#include <functional>
#include <string>

#include "pet/main_view.h"
#include "pet/pet_settings_file.h"
#include "pet/pet_window.h"

namespace pelicorva::pet {
namespace {

constexpr const char* kChatId = "pet-chat";
constexpr const char* kChatText = "Ngobrol dengan Tovik";
constexpr const char* kOpenId = "pet-open";
constexpr const char* kOpenText = "Buka portal";
constexpr const char* kGroundId = "pet-ground";
constexpr const char* kGroundText = "Turun ke taskbar";
constexpr const char* kFloatId = "pet-float";
constexpr const char* kFloatText = "Melayang bebas di layar";
constexpr const char* kStayId = "pet-stay";
constexpr const char* kStayText = "Diam di pojok saja";
constexpr const char* kWalkId = "pet-walk";
constexpr const char* kWalkText = "Jalan-jalan lagi";
constexpr const char* kHideId = "pet-hide";
constexpr const char* kHideText = "Sembunyikan Tovik (nyalakan lagi di Pengaturan)";
constexpr const char* kChatView = "ask-tovik";

// Load, change one field, normalise, save; only a saved change reaches the window and the pages.
void change_setting(host::App& app, const std::function<void(PetSettings&)>& change) {
  PetSettings settings = load_pet_settings(app);
  change(settings);
  if (save_pet_settings(app, normalize_pet_settings(std::move(settings)))) apply_pet_window(app);
}

}  // namespace

host::Menu pet_menu_items(const PetSettings& settings) {
  const bool floating = settings.gravity == kGravityFree;
  const bool staying = settings.mode == kModeStay;
  host::Menu menu;
  menu.items.push_back({.id = kChatId, .text = kChatText});
  menu.items.push_back({.id = kOpenId, .text = kOpenText});
  menu.items.push_back(host::MenuItem::separator_item());
  if (floating) {
    menu.items.push_back({.id = kGroundId, .text = kGroundText});
  } else {
    menu.items.push_back({.id = kFloatId, .text = kFloatText});
    if (staying) {
      menu.items.push_back({.id = kWalkId, .text = kWalkText});
    } else {
      menu.items.push_back({.id = kStayId, .text = kStayText});
    }
  }
  menu.items.push_back({.id = kHideId, .text = kHideText});
  return menu;
}

Result<void> pet_menu(host::App& app, host::Window& window) {
  return app.popup_menu(window, pet_menu_items(load_pet_settings(app)));
}

void handle_pet_menu_item(host::App& app, std::string_view id) {
  if (id == kChatId) {
    open_main_view(app, std::string(kChatView));
  } else if (id == kOpenId) {
    open_main_view(app, std::nullopt);
  } else if (id == kGroundId) {
    change_setting(app, [](PetSettings& s) { s.gravity = kGravityTaskbar; });
  } else if (id == kFloatId) {
    change_setting(app, [](PetSettings& s) { s.gravity = kGravityFree; });
  } else if (id == kWalkId) {
    change_setting(app, [](PetSettings& s) { s.mode = kModeWalk; });
  } else if (id == kStayId) {
    change_setting(app, [](PetSettings& s) { s.mode = kModeStay; });
  } else if (id == kHideId) {
    hide_pet(app);
  }
}

void hide_pet(host::App& app) {
  change_setting(app, [](PetSettings& s) { s.enabled = false; });
}

}  // namespace pelicorva::pet
