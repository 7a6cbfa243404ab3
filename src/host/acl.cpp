/*
 * Builds the permission check from the permission manifest and the capability, then answers
 * whether one page call is admitted. `resolve` first turns every command and every host operation
 * into its allow and deny identifiers, plus one default identifier per area. It then adds the
 * operations of each granted identifier into `allowed_`, and copies the window labels, the local
 * flag and the remote https hosts. `admits` needs three things: the operation is allowed, the
 * window label is listed, and the page origin is granted. `acl_refusal` builds the page's text for
 * a refused operation.
 */
#include "host/acl.h"

#include <algorithm>

#include "host/origin.h"
#include "host/text.h"

namespace pelicorva::host {
namespace {

constexpr std::string_view kCommandNotAllowed = "Command {} not allowed by ACL";
constexpr std::string_view kOperationNotAllowed = "{} not allowed by ACL";

// Identifiers use hyphens where operation names use underscores, so "portal_status" becomes
// "allow-portal-status".
std::string hyphenated(std::string text) {
  std::replace(text.begin(), text.end(), '_', '-');
  return text;
}

}  // namespace

Result<Acl> Acl::resolve(const nlohmann::json& manifest, const nlohmann::json& capability) {
  try {
    Acl acl;
    // Every permission identifier the manifests define, mapped to the operations it allows.
    std::map<std::string, std::vector<std::string>, std::less<>> permissions;
    for (const auto& command : manifest.at("commands")) {
      auto name = command.get<std::string>();
      acl.commands_.push_back(name);
      permissions["allow-" + hyphenated(name)] = {name};
      // A deny identifier maps to no operations, so granting it is accepted but adds nothing.
      permissions["deny-" + hyphenated(name)] = {};
    }
    for (const auto& [area, spec] : manifest.at("framework").items()) {
      std::vector<std::string> defaults;
      for (const auto& op : spec.at("operations")) {
        auto name = op.get<std::string>();
        permissions[area + ":allow-" + hyphenated(name)] = {area + ":" + name};
        permissions[area + ":deny-" + hyphenated(name)] = {};
      }
      // Default names are prefixed with the area but are not checked against the area's
      // operations: area "window" with default ["minimize"] gives {"window:minimize"}.
      for (const auto& op : spec.at("default")) defaults.push_back(area + ":" + op.get<std::string>());
      permissions[area + ":default"] = defaults;
    }

    for (const auto& granted : capability.at("permissions")) {
      auto found = permissions.find(granted.get<std::string>());
      // One unknown identifier fails the whole resolve instead of being skipped.
      if (found == permissions.end())
        return fail("unknown permission " + granted.get<std::string>() + " in the capability");
      acl.allowed_.insert(found->second.begin(), found->second.end());
    }
    acl.windows_ = capability.at("windows").get<std::vector<std::string>>();
    acl.local_ = capability.value("local", false);
    if (capability.contains("remote")) {
      for (const auto& pattern : capability.at("remote").at("urls")) {
        // Patterns are "https://HOST/*": the host over https on its default port, any path.
        auto text = pattern.get<std::string>();
        auto origin = Origin::parse(text);
        if (!origin || origin->scheme != "https" || origin->port || !text.ends_with("/*"))
          return fail("unsupported remote pattern " + text);
        acl.remote_hosts_.push_back(origin->host);
      }
    }
    return acl;
  } catch (const nlohmann::json::exception& error) {
    return fail(std::string("malformed permission manifest: ") + error.what());
  }
}

bool Acl::origin_granted(std::string_view page_url) const {
  auto origin = Origin::parse(page_url);
  if (!origin) return false;
  // The embedded origin counts only when the capability sets "local", and only with an exact
  // scheme and host and no explicit port.
  if (local_ && origin->scheme == kEmbeddedScheme && origin->host == kEmbeddedHost && !origin->port)
    return true;
  // A remote page needs https, an effective port of 443, and a host equal to one of the granted
  // hosts.
  return origin->scheme == "https" && origin->effective_port() == 443 &&
         std::find(remote_hosts_.begin(), remote_hosts_.end(), origin->host) != remote_hosts_.end();
}

bool Acl::admits(std::string_view operation, std::string_view window_label, std::string_view page_url) const {
  if (!allowed_.contains(operation)) return false;
  if (std::find(windows_.begin(), windows_.end(), window_label) == windows_.end()) return false;
  return origin_granted(page_url);
}

std::string acl_refusal(std::string_view operation) {
  // A name with no colon is a command, so "portal_status" takes the command text and
  // "window:minimize" takes the operation text.
  bool command = operation.find(':') == std::string_view::npos;
  return fill(command ? kCommandNotAllowed : kOperationNotAllowed, {operation});
}

}  // namespace pelicorva::host
