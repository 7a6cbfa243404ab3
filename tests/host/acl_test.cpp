#include "host/acl.h"

#include <gtest/gtest.h>

#include "host/context.h"

namespace pelicorva::host {
namespace {

const Acl& compiled_acl() {
  static const AppContext context = build_context(embedded_assets(), compiled_config()).value();
  return context.acl;
}

std::string portal(std::string_view path) {
  return "https://" + std::string(compiled_config().portal_host) + std::string(path);
}

struct Case {
  std::string operation;
  std::string window;
  std::string page;
  bool admitted;
};

TEST(Acl, ResolvesEveryGrantedOperation) {
  EXPECT_EQ(compiled_acl().operation_count(), 115u);
  EXPECT_EQ(compiled_acl().commands().size(), 19u);
}

TEST(Acl, AdmitsByOperationWindowAndOrigin) {
  const std::vector<Case> cases = {
      {"portal_status", "main", "pelicorva://localhost/index.html", true},
      {"portal_api", "tovik-pet", "pelicorva://localhost/tovik-pet.html", true},  // pet may call them all
      {"pet_move", "main", "pelicorva://localhost/index.html", true},
      {"portal_login", "main", portal("/app/"), true},               // the web version on the portal host
      {"portal_login", "main", portal(":443/app/beranda"), true},    // explicit default port
      {"portal_login", "main", portal(":8443/app/"), false},         // another port is another origin
      {"portal_login", "main", "https://evil.example/app/", false},  // another https host
      {"portal_login", "main", "https://" + std::string(compiled_config().portal_host) + ".evil.example/",
       false},
      {"portal_login", "main", "http://" + std::string(compiled_config().portal_host) + "/app/", false},
      {"portal_login", "main", "http://localhost:5173/app/", false},  // plain http never
      {"portal_login", "main", "pelicorva://localhost:81/index.html", false},
      {"portal_login", "main", "about:blank", false},
      {"portal_login", "other", "pelicorva://localhost/index.html", false},  // unknown window
      {"Portal_status", "main", "pelicorva://localhost/index.html", false},  // names are exact
      {"quit_app", "main", "pelicorva://localhost/index.html", false},
      {"window:minimize", "main", "pelicorva://localhost/index.html", true},
      {"window:toggle_maximize", "main", portal("/app/"), true},
      {"window:start_dragging", "tovik-pet", "pelicorva://localhost/tovik-pet.html", true},
      {"window:is_minimized", "main", "pelicorva://localhost/index.html", true},
      {"window:internal_toggle_maximize", "main", "pelicorva://localhost/index.html", true},
      {"event:listen", "main", "pelicorva://localhost/index.html", true},
      {"app:version", "main", "pelicorva://localhost/index.html", true},
      {"window:hide", "main", "pelicorva://localhost/index.html", false},  // the native side does these
      {"window:set_always_on_top", "main", "pelicorva://localhost/index.html", false},
      {"window:set_size", "tovik-pet", "pelicorva://localhost/tovik-pet.html", false},
      {"autostart:enable", "main", "pelicorva://localhost/index.html", false},  // never from pages
      {"autostart:is_enabled", "main", "pelicorva://localhost/index.html", false},
      {"updater:check", "main", "pelicorva://localhost/index.html", false},
      {"updater:download_and_install", "main", portal("/app/"), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(compiled_acl().admits(c.operation, c.window, c.page), c.admitted)
        << c.operation << " from " << c.window << " at " << c.page;
  }
}

TEST(Acl, RefusalTexts) {
  EXPECT_EQ(acl_refusal("portal_status"), "Command portal_status not allowed by ACL");
  EXPECT_EQ(acl_refusal("autostart:enable"), "autostart:enable not allowed by ACL");
}

TEST(Acl, UnknownPermissionInTheCapabilityIsAnError) {
  auto manifest = nlohmann::json::parse(compiled_config().permissions);
  nlohmann::json capability = {{"windows", {"main"}}, {"local", true}, {"permissions", {"allow-quit"}}};
  EXPECT_FALSE(Acl::resolve(manifest, capability).ok());
}

}  // namespace
}  // namespace pelicorva::host
