#pragma once
// The application context: everything fixed when the program is built (identity, window `main`, the
// embedded assets, the update settings, the permission check), built once at start-up and read-only after.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/acl.h"
#include "host/asset_table.h"
#include "host/result.h"
#include "host/window.h"

namespace pelicorva::host {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;
  std::string package_name;
};

struct UpdaterSettings {
  std::vector<std::string> endpoints;
  std::string pubkey;  // base64 of a minisign public-key file
  std::string install_mode;
};

struct AppContext {
  Identity identity;
  std::vector<WindowOptions> windows;  // created in order when the event loop is ready
  UpdaterSettings updater;
  Acl acl;
  std::string portal_host;
  const AssetTable* assets = nullptr;
  // The application icon as PNG bytes; none when the program carries no icon.
  std::optional<std::string> default_icon_png;
};

// The configuration texts compiled into the program.
struct ConfigTexts {
  std::string_view app;
  std::string_view capability;
  std::string_view permissions;
  std::string_view portal_host;
  std::string_view icon_png;
};
ConfigTexts compiled_config();

Result<AppContext> build_context(const AssetTable& assets, const ConfigTexts& config);

}  // namespace pelicorva::host
