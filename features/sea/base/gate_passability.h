// The two water gates of the faction sea base in the scene's block map: a gate's 12 x 11 cells
// are rewritten to the pattern of its state (0 destroyed, 1 closed, 2 open for the own ship).
#pragma once

#include <cstdint>

class NormalMap;

inline constexpr uint8_t kGateDestroyed = 0, kGateClosed = 1, kGateOpenForOwnShip = 2;

// 1 at gate 1's point (5344, 5584), 2 at gate 2's (4816, 5966), else 0.
uint8_t GateAtPoint(int32_t x, int32_t y);
// Sets or clears one 48-pixel block cell; cells beyond the scene (three cells a ground tile) or
// the 640 x 480 block map are left alone.
void SetBlockCell(NormalMap& map, int32_t column, int32_t row, bool blocked);
// Gate 1 rewrites gate 1's area; any other number gate 2's.
void ApplyGatePattern(NormalMap& map, uint8_t gate, uint8_t state);
// On the current scene's block map, the gate standing at (x, y).
void SetGatePassability(uint8_t state, int32_t x, int32_t y);
