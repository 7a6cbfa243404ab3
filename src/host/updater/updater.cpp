/*
 * Ties the update steps together. create validates the key, the running version and the endpoints
 * once, and check asks the manifest endpoints in turn. download fetches the package and verifies
 * it. install copies the package into a sealed file, verifies that copy, starts it with the
 * restart arguments and then calls end_process. Every request is restricted to https and uses the
 * configured CA file when one is given.
 */
#include "host/updater/updater.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "host/updater/http_get.h"
#include "host/updater/installer_launch.h"
#include "host/updater/manifest.h"
#include "host/updater/sealed_package.h"

namespace pelicorva::updater {
namespace {

constexpr const char* kInstallerName = "pelicorva-home-installer";
constexpr const char* kRestartArgument = "--restart";

bool is_success(long status) {
  return status >= 200 && status <= 299;
}

HttpGetOptions https_options(const UpdaterConfig& config) {
  // No total timeout is set, and keep_body keeps its default of true, so the reply body is kept.
  return HttpGetOptions{.https_only = true, .ca_file = config.ca_file};
}

Result<std::string> running_executable() {
  std::string path(PATH_MAX, '\0');
  auto length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink writes no terminating NUL; a result that fills the whole buffer may have been cut
  // short, so it is refused.
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
    return fail(std::string("the running program's path is unknown: ") + std::strerror(errno));
  path.resize(static_cast<std::size_t>(length));
  return path;
}

}  // namespace

UpdaterConfig config_from_context(const host::AppContext& context) {
  // ca_file is not taken from the context, so requests made with this configuration use the system
  // trust store.
  return UpdaterConfig{.endpoints = context.updater.endpoints,
                       .pubkey = context.updater.pubkey,
                       .current_version = context.identity.version,
                       .install_mode = context.updater.install_mode};
}

Result<Updater> Updater::create(UpdaterConfig config) {
  auto key = parse_public_key(config.pubkey);
  if (!key) return key.failure();
  auto current = parse_version(config.current_version);
  if (!current) return fail("the running version is not a release version: " + config.current_version);
  if (config.endpoints.empty()) return fail("no update manifest address is configured");
  for (const auto& endpoint : config.endpoints)
    if (!endpoint.starts_with("https://"))
      return fail("the update manifest address is not https: " + endpoint);
  return Updater(std::move(config), *key, *current);
}

Result<std::optional<OfferedUpdate>> Updater::check() const {
  std::string last_failure;
  for (const auto& endpoint : config_.endpoints) {
    auto reply = http_get(endpoint, https_options(config_));
    // A transport failure or a status outside 2xx moves on to the next endpoint, but a reply that
    // arrives with a malformed manifest ends the check at once.
    if (!reply) {
      last_failure = reply.error();
      continue;
    }
    if (!is_success(reply->status)) {
      last_failure = "the update manifest answered with status " + std::to_string(reply->status);
      continue;
    }
    auto manifest = parse_manifest(reply->body);
    if (!manifest) return manifest.failure();
    auto offered = parse_version(manifest->version);
    if (!offered) return fail("the update manifest's version is not a release version: " + manifest->version);
    // An offer that is not newer is a success with no update: while running 1.2.0, a manifest
    // naming 1.2.0-rc.1 or 1.2.0 gives none.
    if (!(*offered > current_)) return std::optional<OfferedUpdate>{};
    if (!manifest->url.starts_with("https://"))
      return fail("the update package's address is not https: " + manifest->url);
    return std::optional<OfferedUpdate>{OfferedUpdate{manifest->version, manifest->url, manifest->signature}};
  }
  // Reached only when every endpoint failed; create guarantees at least one endpoint, so
  // last_failure holds the last endpoint's reason.
  return fail(last_failure);
}

Result<std::string> Updater::download(const OfferedUpdate& update) const {
  auto reply = http_get(update.url, https_options(config_));
  if (!reply) return reply.failure();
  if (!is_success(reply->status))
    return fail("the update package answered with status " + std::to_string(reply->status));
  if (auto verified = verify_signature(key_, reply->body, update.signature); !verified)
    return verified.failure();
  return std::move(reply->body);
}

Result<void> Updater::install(const OfferedUpdate& update, std::string_view package,
                              const std::function<void()>& end_process) const {
  auto sealed = SealedPackage::create(package);
  if (!sealed) return sealed.failure();
  // Checked from the sealed file itself: these are exactly the bytes that will run.
  auto contents = sealed->contents();
  if (!contents) return contents.failure();
  if (auto verified = verify_signature(key_, *contents, update.signature); !verified)
    return verified.failure();

  auto executable = running_executable();
  if (!executable) return executable.failure();
  // For install mode "system" the installer receives its name, --system, --restart and this
  // program's path.
  std::vector<std::string> arguments{kInstallerName, "--" + config_.install_mode, kRestartArgument,
                                     *executable};
  if (auto started = start_installer(*sealed, arguments); !started) return started;
  // Called only after the installer is running; if it does not return, neither does install.
  end_process();
  return {};
}

}  // namespace pelicorva::updater
