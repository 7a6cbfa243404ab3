// The self-update component against a fake release host on loopback https, with keys and signatures made
// by Debian's minisign tool.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/updater/updater.h"
#include "support/update_host.h"
#include "support/update_signing.h"

namespace pelicorva::updater {
namespace {

using testing::MinisignKeys;
using testing::SignatureForm;

class UpdateComponentTest : public ::testing::Test {
 protected:
  UpdateComponentTest()
      : release_key(testing::make_minisign_keys(keys_dir.path(), "release")),
        other_key(testing::make_minisign_keys(keys_dir.path(), "other")) {}

  UpdaterConfig config() const {
    return UpdaterConfig{.endpoints = {host.url("update.json")},
                         .pubkey = release_key.pubkey_base64(),
                         .current_version = "0.4.6",
                         .install_mode = "passive",
                         .ca_file = host.ca_file()};
  }
  Updater updater() const {
    auto made = Updater::create(config());
    EXPECT_TRUE(made) << made.error();
    return std::move(made).value();
  }

  // Publishes `package` as release `version`, signed by `signer`, and returns its signature file's text.
  std::string publish(const std::string& version, const std::string& package, const MinisignKeys& signer,
                      SignatureForm form = SignatureForm::Prehashed) const {
    auto name = "pelicorva-home-" + version + "-installer";
    host.put(name, package);
    auto signature = testing::minisign_sign(signer, host.root() / name, form);
    write_manifest(version, host.url(name), signature);
    return signature;
  }
  void write_manifest(const std::string& version, const std::string& url,
                      const std::string& signature) const {
    nlohmann::json manifest{{"version", version},
                            {"url", url},
                            {"signature", testing::base64_of(signature, keys_dir / "sig.b64")}};
    host.put("update.json", manifest.dump());
  }

  testing::UpdateHost host;
  testing::TempDir keys_dir;
  MinisignKeys release_key;
  MinisignKeys other_key;
};

TEST_F(UpdateComponentTest, OffersOnlyReleasesNewerThanTheRunningOne) {
  struct Case {
    const char* version;
    bool offered;
  };
  for (auto [version, offered] :
       {Case{"0.4.7", true}, Case{"0.5.0-beta.1", true}, Case{"1.0.0", true}, Case{"0.4.6", false},
        Case{"0.4.5", false}, Case{"0.4.6-rc.1", false}, Case{"0.4.6+build.7", false}}) {
    publish(version, "installer", release_key);
    auto checked = updater().check();
    ASSERT_TRUE(checked) << version << ": " << checked.error();
    EXPECT_EQ(checked->has_value(), offered) << version;
    if (offered) EXPECT_EQ((*checked)->version, version);
  }
}

TEST_F(UpdateComponentTest, CheckFailsForAnUnreadableManifest) {
  for (const char* body : {"not json", "[]", R"({"url":"x","signature":"eA=="})",
                           R"({"version":"four","url":"https://h/p","signature":"eA=="})",
                           R"({"version":"0.4.7","url":"https://h/p","signature":"not base64!"})"}) {
    host.put("update.json", body);
    EXPECT_FALSE(updater().check()) << body;
  }
  std::filesystem::remove(host.root() / "update.json");
  EXPECT_FALSE(updater().check()) << "a manifest that answers 404";
}

TEST_F(UpdateComponentTest, DownloadsPackagesInBothSignatureForms) {
  for (auto form : {SignatureForm::Prehashed, SignatureForm::Plain}) {
    publish("0.4.7", "#!/bin/sh\necho new release\n", release_key, form);
    auto u = updater();
    auto offered = u.check();
    ASSERT_TRUE(offered && *offered);
    auto package = u.download(**offered);
    ASSERT_TRUE(package) << package.error();
    EXPECT_EQ(*package, "#!/bin/sh\necho new release\n");
  }
}

TEST_F(UpdateComponentTest, RefusesTamperedPackagesAndOtherKeys) {
  publish("0.4.7", "the real installer", release_key);
  auto u = updater();
  auto offered = u.check();
  ASSERT_TRUE(offered && *offered);
  host.put("pelicorva-home-0.4.7-installer", "the real installer, changed");
  EXPECT_FALSE(u.download(**offered)) << "a package changed after signing";

  publish("0.4.7", "an installer from someone else", other_key);
  offered = u.check();
  ASSERT_TRUE(offered && *offered);
  EXPECT_FALSE(u.download(**offered)) << "a package signed by another key";

  // The trusted comment is covered by its own signature.
  auto signature = publish("0.4.7", "the real installer", release_key);
  auto at = signature.find("release test");
  signature.replace(at, 12, "release TEST");
  write_manifest("0.4.7", host.url("pelicorva-home-0.4.7-installer"), signature);
  offered = u.check();
  ASSERT_TRUE(offered && *offered);
  EXPECT_FALSE(u.download(**offered)) << "an altered trusted comment";
}

TEST_F(UpdateComponentTest, RefusesPlainHttpEverywhere) {
  auto plain = config();
  plain.endpoints = {"http://127.0.0.1:9/update.json"};
  EXPECT_FALSE(Updater::create(plain)) << "a plain http manifest address";

  auto signature = publish("0.4.7", "installer", release_key);
  write_manifest("0.4.7", "http://127.0.0.1:9/pelicorva-home-0.4.7-installer", signature);
  EXPECT_FALSE(updater().check()) << "a plain http package address";

  host.redirect("moved.json", "http://127.0.0.1:9/update.json");
  auto redirected = config();
  redirected.endpoints = {host.url("moved.json")};
  auto made = Updater::create(redirected);
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->check()) << "a redirect to plain http";
}

TEST_F(UpdateComponentTest, RefusesAHostWithoutATrustedCertificate) {
  auto untrusted = config();
  untrusted.ca_file.reset();  // the system's trust store does not know the test's certificate
  publish("0.4.7", "installer", release_key);
  auto made = Updater::create(untrusted);
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->check());
}

TEST_F(UpdateComponentTest, RefusesMalformedConfiguration) {
  auto bad_key = config();
  bad_key.pubkey = "RWQ=";
  EXPECT_FALSE(Updater::create(bad_key));
  auto bad_version = config();
  bad_version.current_version = "0.4";
  EXPECT_FALSE(Updater::create(bad_version));
  auto no_endpoint = config();
  no_endpoint.endpoints.clear();
  EXPECT_FALSE(Updater::create(no_endpoint));
}

std::string wait_for_file(const std::filesystem::path& path) {
  for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  // The installer may still be writing: wait for its last line.
  for (int i = 0; i < 200; ++i) {
    auto text = testing::read_file(path);
    if (text.ends_with("done\n")) return text;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return testing::read_file(path);
}

TEST_F(UpdateComponentTest, InstallStartsTheVerifiedInstallerWithTheRestartArgumentThenEndsTheProcess) {
  auto marker = keys_dir / "installer-ran";
  std::string installer = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + marker.string() + ".tmp'\n" +
                          "echo done >> '" + marker.string() + ".tmp'\nmv '" + marker.string() + ".tmp' '" +
                          marker.string() + "'\n";
  publish("0.4.7", installer, release_key);
  auto u = updater();
  auto offered = u.check();
  ASSERT_TRUE(offered && *offered);
  auto package = u.download(**offered);
  ASSERT_TRUE(package);

  int ended = 0;
  auto installed = u.install(**offered, *package, [&] { ++ended; });
  ASSERT_TRUE(installed) << installed.error();
  EXPECT_EQ(ended, 1);
  auto self = std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(wait_for_file(marker), "--passive\n--restart\n" + self + "\ndone\n");
}

TEST_F(UpdateComponentTest, InstallRefusesBytesThatDoNotMatchTheSignatureAndStartsNothing) {
  auto marker = keys_dir / "installer-ran";
  std::string installer = "#!/bin/sh\ntouch '" + marker.string() + "'\n";
  publish("0.4.7", "#!/bin/sh\nexit 0\n", release_key);
  auto u = updater();
  auto offered = u.check();
  ASSERT_TRUE(offered && *offered);

  int ended = 0;
  EXPECT_FALSE(u.install(**offered, installer, [&] { ++ended; }));
  EXPECT_EQ(ended, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace pelicorva::updater
