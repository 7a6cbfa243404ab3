#include "main/connect_main_window.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "host/context.h"
#include "host/origin.h"
#include "main/app_url.h"
#include "main/portal_health_check.h"
#include "pet/pet_window.h"

namespace pelicorva::shell {
namespace {

constexpr std::chrono::seconds kRecheckInterval{60};
constexpr std::string_view kBuiltInPage = "index.html";

bool is_absolute_address(std::string_view address) {
  return host::Origin::parse(address) && std::none_of(address.begin(), address.end(), [](unsigned char c) {
           return c <= 0x20 || c == 0x7F || c == '\\';
         });
}

// Failures of the parse and of the navigation are dropped.
void open_web_version(host::Window& window, const std::string& address) {
  if (is_absolute_address(address)) (void)window.navigate(address);
}

}  // namespace

std::optional<std::string> resolve_sibling(std::string_view base, std::string_view relative) {
  if (!is_absolute_address(base)) return std::nullopt;
  base = base.substr(0, base.find_first_of("?#"));
  auto authority_start = base.find("://") + 3;
  auto path_start = base.find('/', authority_start);
  if (path_start == std::string_view::npos) return std::string(base) + "/" + std::string(relative);
  return std::string(base.substr(0, base.rfind('/') + 1)) + std::string(relative);
}

void connect_main_window(host::App& app) {
  auto window = app.window(pet::kMainWindowLabel);
  if (!window) return;
  const std::string address = app_url(app.context().portal_host);
  auto reachable = [&] { return portal_health_check(address); };

  if (reachable()) {
    open_web_version(*window, address);
    return;
  }
  // Until the web version answers, the employee works in the built-in copy of the pages.
  if (auto current = window->url()) {
    if (auto built_in = resolve_sibling(*current, kBuiltInPage)) (void)window->navigate(*built_in);
  }
  while (true) {
    app.tasks().sleep_for(kRecheckInterval);
    if (reachable()) {
      open_web_version(*window, address);
      pet::reload_pet_page(app);
      return;
    }
  }
}

}  // namespace pelicorva::shell
