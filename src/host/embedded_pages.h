#pragma once
// Serving the embedded origin: every request path gets some page, falling back to `index.html`.
#include <string>
#include <string_view>

#include "host/asset_table.h"

namespace pelicorva::host {

struct ServedAsset {
  std::string path;  // the table path that was found, e.g. "/tovik-pet.html"
  std::string content_type;
  std::string bytes;
};

ServedAsset serve_embedded(const AssetTable& assets, std::string_view request_path);

// The content type for a file name, by its extension.
std::string_view content_type_for(std::string_view file_name);

// Decodes %XX escapes; a malformed escape is kept as it is.
std::string percent_decode(std::string_view text);

}  // namespace pelicorva::host
