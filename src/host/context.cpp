/*
 * Parses the compiled configuration into an `AppContext`. The permission manifest and the
 * capability are resolved first; then come the identity, the windows, the updater settings, the
 * portal host, the assets and the icon. Any parse error or missing key comes back as one failure,
 * and a context whose assets lack "/index.html" is refused.
 */
#include "host/context.h"

#include <nlohmann/json.hpp>

namespace pelicorva::host {
namespace {

WindowOptions window_from_config(const nlohmann::json& w) {
  WindowOptions options;
  options.label = w.at("label").get<std::string>();
  options.url = std::string(kEmbeddedOrigin) + "/" + w.at("url").get<std::string>();
  options.title = w.value("title", std::string());
  // Absent keys take these defaults. A present key of the wrong type throws, and `build_context`
  // catches it.
  options.size = {w.value("width", 800), w.value("height", 600)};
  if (w.contains("minWidth") || w.contains("minHeight"))
    options.min_size = Size{w.value("minWidth", 0), w.value("minHeight", 0)};
  options.decorations = w.value("decorations", true);
  options.transparent = w.value("transparent", false);
  options.always_on_top = w.value("alwaysOnTop", false);
  options.skip_taskbar = w.value("skipTaskbar", false);
  options.focusable = w.value("focusable", true);
  options.visible = w.value("visible", true);
  options.resizable = w.value("resizable", true);
  options.shadow = w.value("shadow", true);
  return options;
}

}  // namespace

Result<AppContext> build_context(const AssetTable& assets, const ConfigTexts& config) {
  try {
    auto app = nlohmann::json::parse(config.app);
    auto acl =
        Acl::resolve(nlohmann::json::parse(config.permissions), nlohmann::json::parse(config.capability));
    // A refused ACL returns before any application field is read.
    if (!acl) return acl.failure();

    AppContext context{.acl = std::move(acl).value()};
    context.identity = {app.at("productName").get<std::string>(), app.at("version").get<std::string>(),
                        app.at("identifier").get<std::string>(), app.at("packageName").get<std::string>()};
    for (const auto& w : app.at("windows")) context.windows.push_back(window_from_config(w));
    const auto& updater = app.at("plugins").at("updater");
    context.updater = {updater.at("endpoints").get<std::vector<std::string>>(),
                       updater.at("pubkey").get<std::string>(),
                       updater.at("windows").at("installMode").get<std::string>()};
    context.portal_host = std::string(config.portal_host);
    // Only a pointer is kept, so the table must outlive the context.
    context.assets = &assets;
    if (!config.icon_png.empty()) context.default_icon_png = std::string(config.icon_png);
    // Checked last, after every other field has parsed.
    if (!assets.find("/index.html")) return fail("the embedded pages have no index.html");
    return context;
  } catch (const nlohmann::json::exception& error) {
    return fail(std::string("malformed application configuration: ") + error.what());
  }
}

}  // namespace pelicorva::host
