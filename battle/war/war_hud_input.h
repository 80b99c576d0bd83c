// The war HUD's keys, clicks and item discarding.
#pragma once

#include <cstdint>

// A key of the battle screen (its character code) while the HUD exists.
void WarHudKeyPressed(uint16_t key);
// Clicks in screen coordinates on the HUD.
void WarHudMouseDown(int32_t x, int32_t y);
void WarHudRightMouseDown(int32_t x, int32_t y);
// ESC in game during a kind-19 battle.
void LeaveLearnMode();
