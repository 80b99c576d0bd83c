// The number of allocations made through operator new since the benchmarks started, so that a
// benchmark can report what its hot path allocates.
#pragma once

#include <cstdint>

uint64_t AllocationCount();
