/*
 * Exposes the five configuration texts linked into the executable as views. Each pair of symbols
 * marks the start of a byte range and the position one past its end. The views point straight at
 * that static data, so they stay valid for the whole run.
 */
#include "host/context.h"

extern "C" {
extern const char pelicorva_config_app[], pelicorva_config_app_end[];
extern const char pelicorva_config_capability[], pelicorva_config_capability_end[];
extern const char pelicorva_config_permissions[], pelicorva_config_permissions_end[];
extern const char pelicorva_config_portal_host[], pelicorva_config_portal_host_end[];
extern const char pelicorva_config_icon[], pelicorva_config_icon_end[];
}

namespace pelicorva::host {
namespace {
// The length is end minus begin, so an empty range gives an empty view. An empty icon is then read
// by `build_context` as no icon.
std::string_view span(const char* begin, const char* end) {
  return {begin, static_cast<std::size_t>(end - begin)};
}
}  // namespace

ConfigTexts compiled_config() {
  return {span(pelicorva_config_app, pelicorva_config_app_end),
          span(pelicorva_config_capability, pelicorva_config_capability_end),
          span(pelicorva_config_permissions, pelicorva_config_permissions_end),
          span(pelicorva_config_portal_host, pelicorva_config_portal_host_end),
          span(pelicorva_config_icon, pelicorva_config_icon_end)};
}

}  // namespace pelicorva::host
