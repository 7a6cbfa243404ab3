#pragma once
// The update manifest that the release host serves (docs/updates.md): a JSON object whose `version` is the
// offered release, `url` the https address of its installer and `signature` the base64 text of the
// installer's minisign signature file. Other keys are ignored.
#include <string>
#include <string_view>

#include "host/result.h"

namespace pelicorva::updater {

struct UpdateManifest {
  std::string version;
  std::string url;
  std::string signature;  // the signature file's text, decoded
};

Result<UpdateManifest> parse_manifest(std::string_view body);

}  // namespace pelicorva::updater
