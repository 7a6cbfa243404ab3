#pragma once
// A release host with its signing keys: publishes installers with a manifest as a release is published, and
// gives the update component's settings that point at it.
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <thread>

#include "host/updater/updater.h"
#include "support/update_host.h"
#include "support/update_signing.h"

namespace pelicorva::testing {

class FakeRelease {
 public:
  FakeRelease()
      : release_key(make_minisign_keys(keys_dir.path(), "release")),
        other_key(make_minisign_keys(keys_dir.path(), "other")) {}

  // Settings for the running version "0.4.6" that trust the release key and the host's certificate.
  updater::UpdaterConfig config() const {
    return updater::UpdaterConfig{.endpoints = {host.url("update.json")},
                                  .pubkey = release_key.pubkey_base64(),
                                  .current_version = "0.4.6",
                                  .install_mode = "passive",
                                  .ca_file = host.ca_file()};
  }

  static std::string package_name(const std::string& version) {
    return "pelicorva-home-" + version + "-installer";
  }

  // Publishes `package` as release `version`, signed by `signer`; returns the signature file's text.
  std::string publish(const std::string& version, const std::string& package, const MinisignKeys& signer,
                      SignatureForm form = SignatureForm::Prehashed) const {
    host.put(package_name(version), package);
    auto signature = minisign_sign(signer, host.root() / package_name(version), form);
    write_manifest(version, host.url(package_name(version)), signature);
    return signature;
  }
  std::string publish(const std::string& version, const std::string& package) const {
    return publish(version, package, release_key);
  }

  void write_manifest(const std::string& version, const std::string& url,
                      const std::string& signature) const {
    nlohmann::json manifest{
        {"version", version}, {"url", url}, {"signature", base64_of(signature, keys_dir / "sig.b64")}};
    host.put("update.json", manifest.dump());
  }

  // An installer script that writes its arguments, one a line, to `marker`, whole or not at all.
  static std::string recording_installer(const std::filesystem::path& marker) {
    auto m = marker.string();
    return "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + m + ".tmp'\nmv '" + m + ".tmp' '" + m + "'\n";
  }

  UpdateHost host;
  TempDir keys_dir;
  MinisignKeys release_key;
  MinisignKeys other_key;
};

// The marker's text once the installer has written it; empty when it never appears (given a minute, for a
// machine under heavy load).
inline std::string wait_for_marker(const std::filesystem::path& marker) {
  for (int i = 0; i < 2400 && !std::filesystem::exists(marker); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  return read_file(marker);
}

}  // namespace pelicorva::testing
