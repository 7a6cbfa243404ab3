#pragma once
// Checks of minisign signatures (Ed25519): the public key as the release carries it (the base64 text of a
// minisign public-key file, or that file's own text) and a detached signature file, in both of the forms
// minisign writes: the plain one over the file's bytes and the prehashed one over their BLAKE2b-512 hash.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/result.h"

namespace pelicorva::updater {

struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

// Accepts the base64 text of a public-key file, the file's text itself, or its bare key line.
Result<MinisignPublicKey> parse_public_key(std::string_view text);

// Success only when the signature file is well formed, was made by this key, signs exactly `message`, and
// its trusted comment carries a valid global signature as well.
Result<void> verify_signature(const MinisignPublicKey& key, std::string_view message,
                              std::string_view signature_file);

// Decodes standard base64 (with padding); surrounding blanks and line breaks are ignored.
Result<std::string> decode_base64(std::string_view text);

}  // namespace pelicorva::updater
