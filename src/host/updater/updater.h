#pragma once
// The self-update component: asks the release host's manifest whether a newer release is offered,
// downloads its installer, and installs it by starting that installer, telling it to start the application
// again, and ending this process. Every package is checked against the configured minisign public key
// after the download and again, from the private file that is then started, before the install.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/context.h"
#include "host/result.h"
#include "host/updater/minisign.h"
#include "host/updater/version.h"

namespace pelicorva::updater {

struct UpdaterConfig {
  std::vector<std::string> endpoints;  // manifest addresses, https only, tried in order
  std::string pubkey;                  // base64 of a minisign public-key file
  std::string current_version;
  std::string install_mode;  // handed to the installer as "--<mode>"
  // Trust anchors in place of the system's (tests serve the manifest from loopback).
  std::optional<std::filesystem::path> ca_file;
};

// The configuration the application context carries.
UpdaterConfig config_from_context(const host::AppContext& context);

struct OfferedUpdate {
  std::string version;  // the offered release, not the running one
  std::string url;
  std::string signature;  // the signature file's text
};

class Updater {
 public:
  // Fails for a malformed key or version, no endpoint, or an endpoint that is not https.
  static Result<Updater> create(UpdaterConfig config);

  // The offered update when the manifest names a release newer than the running one; none otherwise.
  Result<std::optional<OfferedUpdate>> check() const;
  // The package's bytes, only when its signature verifies.
  Result<std::string> download(const OfferedUpdate& update) const;
  // Verifies the package again from its private file, starts it as the installer with the restart
  // instruction, then calls `end_process`. Comes back with success only if `end_process` returns.
  Result<void> install(const OfferedUpdate& update, std::string_view package,
                       const std::function<void()>& end_process) const;

 private:
  Updater(UpdaterConfig config, MinisignPublicKey key, Version current)
      : config_(std::move(config)), key_(key), current_(std::move(current)) {}
  UpdaterConfig config_;
  MinisignPublicKey key_;
  Version current_;
};

}  // namespace pelicorva::updater
