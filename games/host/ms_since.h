// Milliseconds on the shared clock since a stored moment, as the games compare their timings.
#pragma once

#include <cstdint>

#include "base/now_time.h"

inline uint32_t MsSince(uint32_t moment) {
  return wb_NowTime - moment;
}
