// Unpacking speed of the LZSS decoder, which every sprite frame goes through.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "base/lzss.h"
#include "tools/content_writer/lzss_encoder.h"

namespace {

constexpr size_t kDataSize = 256 * 1024;

// Frame-like data: runs of a few colours with noise, so the stream mixes references and
// literals the way packed sprites do.
std::string FrameLike() {
  std::mt19937 rng(1);
  std::string data;
  while (data.size() < kDataSize) {
    const char colour = char(rng() % 8);
    data.append(1 + rng() % 24, colour);
    if (rng() % 4 == 0) data.push_back(char(rng()));
  }
  data.resize(kDataSize);
  return data;
}

std::string Noise() {
  std::mt19937 rng(2);
  std::string data(kDataSize, '\0');
  for (char& c : data) c = char(rng());
  return data;
}

void BM_LzssDecode(benchmark::State& state, std::string (*make)()) {
  const std::string data = make();
  const std::string packed = LzssEncode(data, false);
  std::string out(data.size(), '\0');
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LzssDecode(int32_t(packed.size()), packed.data(), out.data(), int32_t(out.size())));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
  state.counters["ratio"] = double(packed.size()) / double(data.size());
}

BENCHMARK_CAPTURE(BM_LzssDecode, frame_like, FrameLike);
BENCHMARK_CAPTURE(BM_LzssDecode, noise, Noise);

}  // namespace
