// The frames a light of a self-created art plays: 12 for a light number above 80, else 6. The
// art's show and its moves' timing count with the same rule.
#pragma once

#include <cstdint>

inline constexpr int32_t LightFrameCount(int32_t light) {
  return light > 80 ? 12 : 6;
}
