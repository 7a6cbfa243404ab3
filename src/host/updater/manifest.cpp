/*
 * Turns the release host's manifest text into an UpdateManifest. The body is parsed without
 * exceptions, then the three required text fields are read in order, and the signature text is
 * base64-decoded, so the first problem found is the one reported.
 */
#include "host/updater/manifest.h"

#include <nlohmann/json.hpp>

#include "host/updater/minisign.h"

namespace pelicorva::updater {
namespace {

Result<std::string> text_field(const nlohmann::json& manifest, const char* key) {
  auto found = manifest.find(key);
  // A missing key, a value that is not a string and an empty string all fail the same way.
  if (found == manifest.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
    return fail(std::string("the update manifest has no text `") + key + "`");
  return found->get<std::string>();
}

}  // namespace

Result<UpdateManifest> parse_manifest(std::string_view body) {
  auto manifest = nlohmann::json::parse(body, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object())
    return fail("the update manifest is not a JSON object");
  auto version = text_field(manifest, "version");
  if (!version) return version.failure();
  auto url = text_field(manifest, "url");
  if (!url) return url.failure();
  auto signature = text_field(manifest, "signature");
  if (!signature) return signature.failure();
  auto signature_file = decode_base64(*signature);
  if (!signature_file) return fail("the update manifest's `signature` is not base64");
  return UpdateManifest{*version, *url, *signature_file};
}

}  // namespace pelicorva::updater
