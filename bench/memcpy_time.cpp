/*
 * Times the same memcpy thirty times by the wall clock and returns the shortest pass, so one
 * slowed by a cold cache or another process drops out.
 */
#include "bench/memcpy_time.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double WallNanos() {
  std::timespec ts;
  std::timespec_get(&ts, TIME_UTC);
  return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

}  // namespace

double MemcpyNanos(size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes);
  double best = 1e30;
  for (int i = 0; i < 30; ++i) {
    const double start = WallNanos();
    std::memcpy(to.data(), from.data(), bytes);
    // Without these two the compiler could drop the unread copy.
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    best = std::min(best, WallNanos() - start);
  }
  return best;
}
