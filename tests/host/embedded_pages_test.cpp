#include "host/embedded_pages.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace pelicorva::host {
namespace {

// A small table built the way the build tool builds the real one.
class SmallTable {
 public:
  explicit SmallTable(const std::map<std::string, std::string>& files) {
    for (const auto& [path, data] : files) {
      std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(data.size()) + 64);
      std::size_t size = out.size();
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                            reinterpret_cast<const std::uint8_t*>(data.data()), &size, out.data());
      paths_.push_back(path);
      entries_.push_back(
          {"", blob_.size(), static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(data.size())});
      blob_.insert(blob_.end(), out.begin(), out.begin() + size);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].path = paths_[i];
  }
  AssetTable table() const { return AssetTable(entries_, blob_); }

 private:
  std::vector<std::string> paths_;
  std::vector<AssetEntry> entries_;
  std::vector<std::uint8_t> blob_;
};

const SmallTable& pages() {
  static const SmallTable table({{"/app.js", "js"},
                                 {"/desktop.html", "splash"},
                                 {"/index.html", "portal"},
                                 {"/moods/tovik/biasa.png", "png"},
                                 {"/tovik-pet.html", "pet"},
                                 {"/vendor/mediapipe/wasm/vision_wasm_internal.wasm", "wasm"},
                                 {"/with space.svg", "svg"}});
  return table;
}

struct Case {
  const char* request;
  const char* served;
  const char* content_type;
};

class ServeEmbedded : public ::testing::TestWithParam<Case> {};

TEST_P(ServeEmbedded, FindsThePage) {
  auto table = pages().table();
  auto served = serve_embedded(table, GetParam().request);
  EXPECT_EQ(served.path, GetParam().served);
  EXPECT_EQ(served.content_type, GetParam().content_type);
  EXPECT_EQ(served.bytes, table.read(served.path).value());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServeEmbedded,
    ::testing::Values(Case{"", "/index.html", "text/html"},                           // empty path
                      Case{"/", "/index.html", "text/html"},                          // root
                      Case{"/app.js", "/app.js", "text/javascript"},                  // exact hit
                      Case{"/app/beranda", "/index.html", "text/html"},               // history address
                      Case{"/tovik-pet", "/tovik-pet.html", "text/html"},             // .html fallback
                      Case{"/desktop.html/", "/desktop.html", "text/html"},           // one trailing slash
                      Case{"/with%20space.svg", "/with space.svg", "image/svg+xml"},  // percent-decoded
                      Case{"/moods/tovik/biasa.png", "/moods/tovik/biasa.png", "image/png"},
                      Case{"/vendor/mediapipe/wasm/vision_wasm_internal.wasm",
                           "/vendor/mediapipe/wasm/vision_wasm_internal.wasm", "application/wasm"},
                      Case{"/APP.JS", "/index.html", "text/html"},             // keys are case-sensitive
                      Case{"/%2e%2e/etc/passwd", "/index.html", "text/html"},  // never leaves the table
                      Case{"/bad%zzescape", "/index.html", "text/html"}));

TEST(AssetTable, DamagedDataReadsAsAbsent) {
  std::vector<std::uint8_t> blob{1, 2, 3, 4};
  std::vector<AssetEntry> entries{{"/index.html", 0, 4, 10}};
  AssetTable table(entries, blob);
  EXPECT_FALSE(table.read("/index.html").has_value());
  EXPECT_FALSE(table.read("/missing").has_value());
}

TEST(AssetTable, CompiledTableHasTheStartPages) {
  const auto& table = embedded_assets();
  for (const char* path : {"/index.html", "/desktop.html"}) {
    auto bytes = table.read(path);
    ASSERT_TRUE(bytes.has_value()) << path;
    EXPECT_NE(bytes->find("<html"), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace pelicorva::host
