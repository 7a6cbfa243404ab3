#pragma once
// The embedded asset table: every file of the front-end root, Brotli-compressed into the executable at
// build time and looked up by its exact path ("/app.js"). Entries are sorted by path, so a lookup is one
// binary search over about a hundred keys; each file is decompressed when it is asked for.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelicorva::host {

struct AssetEntry {
  std::string_view path;
  std::uint64_t offset = 0;  // into the compressed blob
  std::uint32_t compressed_size = 0;
  std::uint32_t size = 0;  // once decompressed
};

class AssetTable {
 public:
  AssetTable(std::span<const AssetEntry> sorted_entries, std::span<const std::uint8_t> blob)
      : entries_(sorted_entries), blob_(blob) {}

  const AssetEntry* find(std::string_view path) const;
  // The file's bytes, decompressed; none when the path is not in the table or its data is damaged.
  std::optional<std::string> read(std::string_view path) const;
  std::span<const AssetEntry> entries() const { return entries_; }

 private:
  std::span<const AssetEntry> entries_;
  std::span<const std::uint8_t> blob_;
};

// The table compiled into this program.
const AssetTable& embedded_assets();

}  // namespace pelicorva::host
