// The release key the program is built with, and the forms a public key is accepted in.
#include <gtest/gtest.h>

#include "host/updater/minisign.h"
#include "support/update_signing.h"

namespace pelicorva::updater {
namespace {

// Three parent_path() calls walk from tests/shell up to the directory holding tests, where
// config/update-key.pub lives; the path is fixed at compile time through __FILE__.
const std::filesystem::path kReleaseKey =
    std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "config" / "update-key.pub";

TEST(UpdateKey, TheShippedReleaseKeyParsesInTheConfiguredForm) {
  // The configured form is the whole key file base64-encoded on one line (-w0 turns off wrapping),
  // which comes to 152 characters.
  auto configured = testing::command_output("base64 -w0 '" + kReleaseKey.string() + "'");
  EXPECT_EQ(configured.size(), 152u);
  auto key = parse_public_key(configured);
  ASSERT_TRUE(key) << key.error();
  auto from_file = parse_public_key(testing::read_file(kReleaseKey));
  ASSERT_TRUE(from_file);
  // Both forms must yield the same key bytes and key id.
  EXPECT_EQ(from_file->key, key->key);
  EXPECT_EQ(from_file->key_id, key->key_id);
}

TEST(UpdateKey, ASignatureByAnotherKeyIsRefusedBeforeAnyCheckOfTheBytes) {
  testing::TempDir dir;
  auto other = testing::make_minisign_keys(dir.path(), "other");
  testing::write_file(dir / "package", "bytes");
  auto signature = testing::minisign_sign(other, dir / "package");
  auto shipped = parse_public_key(testing::read_file(kReleaseKey));
  ASSERT_TRUE(shipped);
  // The shipped key refuses the signature made by another key; with the signer's own key the same
  // bytes verify and changed bytes do not.
  EXPECT_FALSE(verify_signature(*shipped, "bytes", signature));
  auto own = parse_public_key(testing::read_file(other.public_key));
  ASSERT_TRUE(own);
  EXPECT_TRUE(verify_signature(*own, "bytes", signature));
  EXPECT_FALSE(verify_signature(*own, "bytes!", signature));
}

TEST(UpdateKey, RejectsWhatIsNotAnEd25519PublicKey) {
  for (const char* text : {"", "untrusted comment: x\n", "RWQ=", "not base64 at all",
                           // the right length, but another algorithm tag ("Xd")
                           "WGRwnMwUgdugwqEbWSCtwmV0DBUImXPEeuDJu4cdT3v4VPUzMtIivQPW"})
    EXPECT_FALSE(parse_public_key(text)) << text;
}

}  // namespace
}  // namespace pelicorva::updater
