// The war HUD's keys, clicks and item discarding.
#pragma once

#include <cstdint>
#include <optional>

struct WarItemChoice;

// A key of the battle screen (its character code) while the HUD exists.
void WarHudKeyPressed(uint16_t key);
// Clicks in screen coordinates on the HUD.
void WarHudMouseDown(int32_t x, int32_t y);
void WarHudRightMouseDown(int32_t x, int32_t y);
// ESC in game during a kind-19 battle.
void LeaveLearnMode();
// The answer of the discarding question: the item leaves the own hero for a free cell near the
// own fighter.
void DropItem(bool confirmed, int32_t item);
// The item place waiting for a minimap click with the own hero's item there, cleared once taken.
std::optional<WarItemChoice> TakePendingWarItem();
