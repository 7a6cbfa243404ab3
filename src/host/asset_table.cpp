/*
 * Looks up and unpacks the embedded files. `find` binary-searches the span of entries, which is
 * sorted by path. `read` finds the entry, then Brotli-decompresses its byte range of the blob into
 * a buffer sized from the recorded size.
 */
#include "host/asset_table.h"

#include <algorithm>

#include <brotli/decode.h>

namespace pelicorva::host {

const AssetEntry* AssetTable::find(std::string_view path) const {
  // `lower_bound` relies on ascending path order; an unsorted table would make lookups miss.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                             [](const AssetEntry& e, std::string_view p) { return e.path < p; });
  return it != entries_.end() && it->path == path ? &*it : nullptr;
}

std::optional<std::string> AssetTable::read(std::string_view path) const {
  const AssetEntry* entry = find(path);
  // The range is checked against the blob before the decoder reads it.
  if (!entry || entry->offset + entry->compressed_size > blob_.size()) return std::nullopt;
  std::string out(entry->size, '\0');
  std::size_t out_size = out.size();
  auto status = BrotliDecoderDecompress(entry->compressed_size, blob_.data() + entry->offset, &out_size,
                                        reinterpret_cast<std::uint8_t*>(out.data()));
  // A length that differs from the recorded size counts as damaged data.
  if (status != BROTLI_DECODER_RESULT_SUCCESS || out_size != entry->size) return std::nullopt;
  return out;
}

}  // namespace pelicorva::host
