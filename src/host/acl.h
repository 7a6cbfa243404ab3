#pragma once
// The permission check: which page operations (the program's commands and the host's own operations) a
// page may call, by the calling window's label and the page's origin. Resolved once from the permission
// manifest and the one capability, read-only afterwards.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/result.h"

namespace pelicorva::host {

// The origin that embedded pages are served from.
inline constexpr std::string_view kEmbeddedScheme = "pelicorva";
inline constexpr std::string_view kEmbeddedHost = "localhost";
inline constexpr std::string_view kEmbeddedOrigin = "pelicorva://localhost";

class Acl {
 public:
  // `manifest` lists the commands and the host's operation areas with their default sets; `capability`
  // names the windows, the origins and the granted permissions.
  static Result<Acl> resolve(const nlohmann::json& manifest, const nlohmann::json& capability);

  // Operation names are a command's name ("portal_status") or "area:operation" ("window:minimize").
  bool admits(std::string_view operation, std::string_view window_label, std::string_view page_url) const;

  std::size_t operation_count() const { return allowed_.size(); }
  const std::vector<std::string>& commands() const { return commands_; }

 private:
  bool origin_granted(std::string_view page_url) const;

  std::set<std::string, std::less<>> allowed_;
  std::vector<std::string> commands_;
  std::vector<std::string> windows_;
  bool local_ = false;
  std::vector<std::string> remote_hosts_;  // https hosts granted with any path
};

// "Command {} not allowed by ACL" for commands, the host's own refusal for its operations.
std::string acl_refusal(std::string_view operation);

}  // namespace pelicorva::host
