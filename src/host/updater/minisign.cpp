/*
 * Parses minisign public keys and checks detached minisign signature files with libsodium. A check
 * splits the signature file into lines and decodes the signature and global-signature lines. It
 * then matches the signature's key id to the key and verifies the Ed25519 signature over the
 * message or over its BLAKE2b-512 hash. Last, it verifies the global signature over the signature
 * bytes and the trusted comment.
 */
#include "host/updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace pelicorva::updater {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";
// A decoded key is 2 algorithm bytes, an 8-byte key id and the 32-byte Ed25519 key; a signature
// line has the same layout with a 64-byte signature, as the offsets 2 and 10 used below show.
constexpr std::size_t kPublicKeyBytes = 2 + 8 + 32;
constexpr std::size_t kSignatureBytes = 2 + 8 + 64;

bool sodium_ready() {
  // Initialised once, on the first call, through a function-local static; sodium_init returns a
  // negative value only on failure, so an earlier initialisation still counts as ready.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Splits on '\n' and drops one trailing '\r' per line; a final line break adds no empty line, so
// "a\r\nb\n" gives {"a", "b"}.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

const auto* bytes_of(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  if (!sodium_ready()) return fail("the signature library could not be started");
  text = trim(text);
  std::string out(text.size(), '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // No characters are ignored, so a blank inside the text stops decoding early; the end-pointer
  // check turns that, or any other text left undecoded, into a failure.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                        nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return fail("not valid base64");
  out.resize(length);
  return out;
}

Result<MinisignPublicKey> parse_public_key(std::string_view text) {
  text = trim(text);
  std::string file_text(text);
  // The configured form is the whole key file in base64; unwrap it when that is what we were given.
  if (!text.starts_with(kUntrustedPrefix)) {
    // A bare key line decodes to raw key bytes rather than to the prefix, so it is kept as given.
    if (auto unwrapped = decode_base64(text); unwrapped && unwrapped->starts_with(kUntrustedPrefix))
      file_text = *unwrapped;
  }
  auto lines = lines_of(file_text);
  std::string_view key_line;
  for (auto line : lines) {
    if (!trim(line).empty() && !line.starts_with(kUntrustedPrefix)) {
      key_line = trim(line);
      break;
    }
  }
  auto raw = decode_base64(key_line);
  if (!raw || raw->size() != kPublicKeyBytes || raw->compare(0, 2, "Ed") != 0)
    return fail("the update public key is not a minisign Ed25519 public key");
  MinisignPublicKey key;
  std::memcpy(key.key_id.data(), raw->data() + 2, key.key_id.size());
  std::memcpy(key.key.data(), raw->data() + 10, key.key.size());
  return key;
}

Result<void> verify_signature(const MinisignPublicKey& key, std::string_view message,
                              std::string_view signature_file) {
  if (!sodium_ready()) return fail("the signature library could not be started");
  auto lines = lines_of(signature_file);
  if (lines.size() < 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix))
    return fail("the update signature is not a minisign signature file");

  auto signature = decode_base64(lines[1]);
  auto global = decode_base64(lines[3]);
  if (!signature || signature->size() != kSignatureBytes || !global || global->size() != crypto_sign_BYTES)
    return fail("the update signature is not a minisign signature file");

  std::string_view algorithm(signature->data(), 2);
  // "ED" marks the prehashed form, whose Ed25519 signature covers the 64-byte BLAKE2b hash of the
  // message instead of the message itself.
  bool prehashed = algorithm == "ED";
  if (!prehashed && algorithm != "Ed") return fail("the update signature uses an unknown algorithm");
  if (std::memcmp(signature->data() + 2, key.key_id.data(), key.key_id.size()) != 0)
    return fail("the update was signed with another key");

  const auto* sig = bytes_of(*signature) + 10;
  bool valid;
  if (prehashed) {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    crypto_generichash(hash.data(), hash.size(), bytes_of(message), message.size(), nullptr, 0);
    valid = crypto_sign_verify_detached(sig, hash.data(), hash.size(), key.key.data()) == 0;
  } else {
    valid = crypto_sign_verify_detached(sig, bytes_of(message), message.size(), key.key.data()) == 0;
  }
  if (!valid) return fail("the update signature does not match the package");

  // The trusted comment is bound to the signature: signature bytes followed by the comment's text.
  std::string signed_comment(reinterpret_cast<const char*>(sig), crypto_sign_BYTES);
  // Everything after "trusted comment: " is used as is, so the comment's exact bytes, trailing
  // blanks included, must match what was signed.
  signed_comment += lines[2].substr(kTrustedPrefix.size());
  if (crypto_sign_verify_detached(bytes_of(*global), bytes_of(signed_comment), signed_comment.size(),
                                  key.key.data()) != 0)
    return fail("the update signature's trusted comment does not verify");
  return {};
}

}  // namespace pelicorva::updater
