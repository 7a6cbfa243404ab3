#pragma once
// Release keys and signatures made by Debian's minisign tool, as a release is really signed.
#include <filesystem>
#include <string>

#include "support/shell_process.h"

namespace pelicorva::testing {

struct MinisignKeys {
  std::filesystem::path public_key;
  std::filesystem::path secret_key;

  // The configured form: the base64 text of the whole public-key file.
  std::string pubkey_base64() const {
    auto text = command_output("base64 -w0 '" + public_key.string() + "'");
    return text;
  }
};

// A fresh key pair without a password, in `dir` under `name`.
inline MinisignKeys make_minisign_keys(const std::filesystem::path& dir, const std::string& name) {
  MinisignKeys keys{dir / (name + ".pub"), dir / (name + ".key")};
  command_output("minisign -G -f -W -p '" + keys.public_key.string() + "' -s '" + keys.secret_key.string() +
                 "' >/dev/null 2>&1");
  return keys;
}

enum class SignatureForm { Prehashed, Plain };

// Signs the file and returns the signature file's text; minisign's default form is the prehashed one.
inline std::string minisign_sign(const MinisignKeys& keys, const std::filesystem::path& file,
                                 SignatureForm form = SignatureForm::Prehashed) {
  auto signature = file.string() + ".minisig";
  command_output(std::string("minisign -S ") + (form == SignatureForm::Plain ? "-l " : "") + "-s '" +
                 keys.secret_key.string() + "' -m '" + file.string() + "' -x '" + signature +
                 "' -t 'release test' >/dev/null 2>&1");
  return read_file(signature);
}

inline std::string base64_of(const std::string& bytes, const std::filesystem::path& scratch) {
  write_file(scratch, bytes);
  return command_output("base64 -w0 '" + scratch.string() + "'");
}

}  // namespace pelicorva::testing
