#include "pet/main_view.h"

#include <algorithm>

#include "pet/pet_window.h"

namespace pelicorva::pet {
namespace {

constexpr const char* kDesktopGoEvent = "desktop-go";
constexpr std::size_t kLongestViewName = 40;

}  // namespace

bool is_view_name(std::string_view name) {
  if (name.empty() || name.size() > kLongestViewName) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

void open_main_view(host::App& app, const std::optional<std::string>& view) {
  auto window = app.window(kMainWindowLabel);
  if (!window) return;
  (void)window->unminimize();
  (void)window->show();
  (void)window->set_focus();
  if (view && is_view_name(*view)) (void)app.emit(kDesktopGoEvent, *view);
}

}  // namespace pelicorva::pet
