// Looking up and decompressing embedded pages: index.html and the largest asset of the table.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "host/asset_table.h"
#include "host/embedded_pages.h"

namespace {

using pelicorva::host::embedded_assets;

void serve(benchmark::State& state, std::string path) {
  const auto& table = embedded_assets();
  for (auto _ : state) {
    auto served = pelicorva::host::serve_embedded(table, path);
    benchmark::DoNotOptimize(served.bytes.data());
  }
  if (auto* entry = table.find(path)) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * entry->size);
    state.SetLabel(path + " " + std::to_string(entry->compressed_size) + " -> " + std::to_string(entry->size) +
                   " bytes");
  }
}

void BM_ServeIndex(benchmark::State& state) { serve(state, "/index.html"); }

void BM_ServeLargest(benchmark::State& state) {
  const auto entries = embedded_assets().entries();
  auto largest = std::max_element(entries.begin(), entries.end(),
                                  [](const auto& a, const auto& b) { return a.size < b.size; });
  serve(state, std::string(largest->path));
}

void BM_LookupOnly(benchmark::State& state) {
  const auto& table = embedded_assets();
  for (auto _ : state) benchmark::DoNotOptimize(table.find("/tovik-pet.html"));
}

void BM_TableSize(benchmark::State& state) {
  std::size_t packed = 0, unpacked = 0;
  for (const auto& entry : embedded_assets().entries()) {
    packed += entry.compressed_size;
    unpacked += entry.size;
  }
  for (auto _ : state) benchmark::DoNotOptimize(packed);
  state.SetLabel(std::to_string(embedded_assets().entries().size()) + " files, " + std::to_string(packed) +
                 " bytes compressed, " + std::to_string(unpacked) + " unpacked");
}

}  // namespace

BENCHMARK(BM_ServeIndex);
BENCHMARK(BM_ServeLargest);
BENCHMARK(BM_LookupOnly);
BENCHMARK(BM_TableSize)->Iterations(1);
BENCHMARK_MAIN();
