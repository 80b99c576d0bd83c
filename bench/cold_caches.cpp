/*
 * Increments and sums every word of a static 64 MiB buffer while the timer is paused; using the
 * sum keeps the loop from being optimised away.
 */
#include "bench/cold_caches.h"

#include <cstdint>
#include <vector>

void EvictCaches(benchmark::State& state) {
  static std::vector<uint64_t> buffer(size_t(64) << 17);  // 64 MiB
  state.PauseTiming();
  uint64_t sum = 0;
  for (uint64_t& word : buffer) sum += ++word;
  benchmark::DoNotOptimize(sum);
  state.ResumeTiming();
}
