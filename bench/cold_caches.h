// Cold-cache runs: a frame in play starts after the rest of the tick has been through the
// processor's caches, so the pictures and tables it reads come from memory.
#pragma once

#include <benchmark/benchmark.h>

// Reads and writes a buffer larger than the last-level cache, outside the timing.
void EvictCaches(benchmark::State& state);
