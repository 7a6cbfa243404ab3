/*
 * Maps request paths onto the embedded asset table. A trailing slash is dropped, percent escapes
 * are decoded and a leading slash is stripped. A fixed list of candidate paths is then tried in
 * order, ending with `index.html`. `content_type_for` picks a type by matching the extension of
 * the last path segment without regard to case.
 */
#include "host/embedded_pages.h"

#include <array>
#include <utility>

namespace pelicorva::host {
namespace {

constexpr std::string_view kIndex = "index.html";

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the '%': "%41" becomes 'A', while "%4" at the end or "%zz" is
    // copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hex_value(text[i + 1]);
      int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string_view content_type_for(std::string_view file_name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kTypes{{
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".gif", "image/gif"},
      {".ico", "image/vnd.microsoft.icon"},
      {".icns", "image/icns"},
      {".mp3", "audio/mpeg"},
      {".wasm", "application/wasm"},
      {".tflite", "application/octet-stream"},
      {".txt", "text/plain"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".map", "application/json"},
  }};
  // The extension comes from the last segment only, so "/a.b/c" has none and gets
  // application/octet-stream.
  auto slash = file_name.rfind('/');
  auto base = slash == std::string_view::npos ? file_name : file_name.substr(slash + 1);
  auto dot = base.rfind('.');
  if (dot != std::string_view::npos) {
    auto ext = base.substr(dot);
    for (const auto& [known, type] : kTypes) {
      // Only the request's letters are lowered, since the table is all lowercase: "/App.JS"
      // matches ".js".
      if (ext.size() == known.size() && std::equal(ext.begin(), ext.end(), known.begin(), [](char a, char b) {
            return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
          }))
        return type;
    }
  }
  return "application/octet-stream";
}

ServedAsset serve_embedded(const AssetTable& assets, std::string_view request_path) {
  std::string_view raw = request_path;
  // Only one trailing slash is removed.
  if (!raw.empty() && raw.back() == '/') raw.remove_suffix(1);
  std::string path = percent_decode(raw);
  if (path.empty()) {
    path = kIndex;
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }

  // "/about" tries "/about", "/about.html", "/about/index.html", then "/index.html".
  for (std::string candidate : {path, path + ".html", path + "/index.html", std::string(kIndex)}) {
    std::string key = "/" + candidate;
    if (!assets.find(key)) continue;
    // An entry that is present but fails to decompress falls through to the next candidate.
    if (auto bytes = assets.read(key)) {
      return ServedAsset{key, std::string(content_type_for(key)), std::move(*bytes)};
    }
  }
  // When even index.html cannot be read, the index path is returned with no bytes.
  return ServedAsset{"/" + std::string(kIndex), "text/html", {}};
}

}  // namespace pelicorva::host
