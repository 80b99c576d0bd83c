// The tilted projection of the sea and scene views: the ground plane seen at 60 degrees, so a
// ground point (x, y) at height z shows at screen (x, y / 2 + 0.866 z). Jumps, rings of standing
// spots and flying sparks use it.
#pragma once

#include <cstdint>

struct TiltPoint {
  float x = 0, y = 0;
};

inline TiltPoint ProjectToScreen(float x, float y, float z) {
  return {x, 0.5f * y + 0.866f * z};
}

// The ground point under a screen point (z = 0).
inline TiltPoint ScreenToGround(float x, float y) {
  return {x, 2.0f * y};
}
