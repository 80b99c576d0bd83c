// What characters and NPCs share as they stand and walk on the map: how long a speech bubble
// stays over a head, and the walk grid's answer for a pixel.
#pragma once

#include <cstdint>

inline constexpr uint32_t kSpeechBubbleMs = 2000;

// The cell under a pixel on the walk grid of the scene mode: 16-pixel cells on normal maps,
// 20-pixel ones on scene maps; other modes never block.
bool WalkCellBlocked(int32_t x, int32_t y);
