// The self-update component against a fake release host on loopback https, with keys and signatures made
// by Debian's minisign tool.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/updater/updater.h"
#include "support/update_release.h"

namespace pelicorva::updater {
namespace {

using testing::SignatureForm;

// FakeRelease supplies the loopback https host, config(), the keys and publish(), which puts a
// signed package and its manifest on the host; the fixture adds a way to build an Updater from
// that configuration.
class UpdateComponentTest : public ::testing::Test, public testing::FakeRelease {
 protected:
  // Each call builds a new Updater from the current config(); EXPECT_TRUE is used because
  // ASSERT_TRUE cannot return from a function that returns a value, and the creation error is
  // printed on failure.
  Updater updater() const {
    auto made = Updater::create(config());
    EXPECT_TRUE(made) << made.error();
    return std::move(made).value();
  }
};

TEST_F(UpdateComponentTest, OffersOnlyReleasesNewerThanTheRunningOne) {
  struct Case {
    const char* version;
    bool offered;
  };
  // The cases place the configured running version at or above 0.4.6 and below 0.4.7: a
  // pre-release of 0.4.6 ranks lower, build metadata makes 0.4.6+build.7 equal, and 0.5.0-beta.1
  // is still newer.
  for (auto [version, offered] :
       {Case{"0.4.7", true}, Case{"0.5.0-beta.1", true}, Case{"1.0.0", true}, Case{"0.4.6", false},
        Case{"0.4.5", false}, Case{"0.4.6-rc.1", false}, Case{"0.4.6+build.7", false}}) {
    publish(version, "installer");
    auto checked = updater().check();
    ASSERT_TRUE(checked) << version << ": " << checked.error();
    // check() yields a result holding an optional: the outer result fails when the check itself
    // fails, and an empty optional means nothing newer is offered.
    EXPECT_EQ(checked->has_value(), offered) << version;
    if (offered) {
      EXPECT_EQ((*checked)->version, version);
    }
  }
}

TEST_F(UpdateComponentTest, CheckFailsForAnUnreadableManifest) {
  // Not JSON, an array instead of an object, no version, a version that does not parse and a
  // signature that is not base64 each make check() fail rather than offer nothing.
  for (const char* body : {"not json", "[]", R"({"url":"x","signature":"eA=="})",
                           R"({"version":"four","url":"https://h/p","signature":"eA=="})",
                           R"({"version":"0.4.7","url":"https://h/p","signature":"not base64!"})"}) {
    host.put("update.json", body);
    EXPECT_FALSE(updater().check()) << body;
  }
  std::filesystem::remove(host.root() / "update.json");
  // Without update.json the host answers 404, which is a failed check, unlike a manifest with an
  // older version.
  EXPECT_FALSE(updater().check()) << "a manifest that answers 404";
}

TEST_F(UpdateComponentTest, DownloadsPackagesInBothSignatureForms) {
  // Each form is published with the same key; download() returns the package bytes only after they
  // verify.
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
  publish("0.4.7", "the real installer");
  auto u = updater();
  auto offered = u.check();
  ASSERT_TRUE(offered && *offered);
  // The package is replaced after signing while the manifest keeps the old signature, so the bytes
  // no longer match it.
  host.put(package_name("0.4.7"), "the real installer, changed");
  EXPECT_FALSE(u.download(**offered)) << "a package changed after signing";

  publish("0.4.7", "an installer from someone else", other_key);
  offered = u.check();
  ASSERT_TRUE(offered && *offered);
  EXPECT_FALSE(u.download(**offered)) << "a package signed by another key";

  // The trusted comment is covered by its own signature.
  auto signature = publish("0.4.7", "the real installer");
  // 12 is the length of "release test"; only the case of the comment text changes, and the
  // manifest is rewritten with this signature so check() still offers the release.
  auto at = signature.find("release test");
  signature.replace(at, 12, "release TEST");
  write_manifest("0.4.7", host.url(package_name("0.4.7")), signature);
  offered = u.check();
  ASSERT_TRUE(offered && *offered);
  EXPECT_FALSE(u.download(**offered)) << "an altered trusted comment";
}

TEST_F(UpdateComponentTest, RefusesPlainHttpEverywhere) {
  auto plain = config();
  // Plain http is refused at three points: the manifest address at create(), a package address
  // inside the manifest at check(), and an https manifest that redirects to http, also at check().
  plain.endpoints = {"http://127.0.0.1:9/update.json"};
  EXPECT_FALSE(Updater::create(plain)) << "a plain http manifest address";

  auto signature = publish("0.4.7", "installer");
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
  publish("0.4.7", "installer");
  // create() still succeeds; without the test's certificate authority it is check() that fails.
  auto made = Updater::create(untrusted);
  ASSERT_TRUE(made);
  EXPECT_FALSE(made->check());
}

TEST_F(UpdateComponentTest, RefusesMalformedConfiguration) {
  auto bad_key = config();
  // A key too short to parse, a version with only two parts and an empty endpoint list are each
  // refused by create().
  bad_key.pubkey = "RWQ=";
  EXPECT_FALSE(Updater::create(bad_key));
  auto bad_version = config();
  bad_version.current_version = "0.4";
  EXPECT_FALSE(Updater::create(bad_version));
  auto no_endpoint = config();
  no_endpoint.endpoints.clear();
  EXPECT_FALSE(Updater::create(no_endpoint));
}

TEST_F(UpdateComponentTest, InstallStartsTheVerifiedInstallerWithTheRestartArgumentThenEndsTheProcess) {
  auto marker = keys_dir / "installer-ran";
  publish("0.4.7", recording_installer(marker));
  auto u = updater();
  auto offered = u.check();
  ASSERT_TRUE(offered && *offered);
  auto package = u.download(**offered);
  ASSERT_TRUE(package);

  int ended = 0;
  // install() calls the given callback once after starting the installer; the test counts the
  // calls.
  auto installed = u.install(**offered, *package, [&] { ++ended; });
  ASSERT_TRUE(installed) << installed.error();
  EXPECT_EQ(ended, 1);
  auto self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The recording installer writes each argument on its own line to the marker file: "--passive",
  // "--restart" and the path of the running test executable, read from /proc/self/exe.
  EXPECT_EQ(testing::wait_for_marker(marker), "--passive\n--restart\n" + self + "\n");
}

TEST_F(UpdateComponentTest, InstallRefusesBytesThatDoNotMatchTheSignatureAndStartsNothing) {
  auto marker = keys_dir / "installer-ran";
  std::string installer = "#!/bin/sh\ntouch '" + marker.string() + "'\n";
  publish("0.4.7", "#!/bin/sh\nexit 0\n");
  auto u = updater();
  auto offered = u.check();
  ASSERT_TRUE(offered && *offered);

  int ended = 0;
  // install() checks the bytes it is given against the offer's signature, so bytes other than the
  // published package are refused and the callback is not called.
  EXPECT_FALSE(u.install(**offered, installer, [&] { ++ended; }));
  EXPECT_EQ(ended, 0);
  // The pause gives any process that had been started time to create the marker before its absence
  // is checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_FALSE(std::filesystem::exists(marker));
}

}  // namespace
}  // namespace pelicorva::updater
