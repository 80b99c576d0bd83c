// The yardstick of the pixel benchmarks: a plain memcpy of the same bytes, timed in the same run.
#pragma once

#include <cstddef>

// Nanoseconds of one memcpy of `bytes`, the best of several, measured now. (<chrono> cannot be
// compiled with the GBK execution character set.)
double MemcpyNanos(size_t bytes);
