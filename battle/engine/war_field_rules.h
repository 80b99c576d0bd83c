// What the war HUD of battle kind 19 decides in the battle's own clicks and action set-up:
// the hero a field click shows, the minimap strike, the target and move refusals by the HUD's
// click mode, and the own hero's reach. Without a HUD none of them acts.
#pragma once

#include <cstdint>

class TLUMEK_Fight;
struct Human;

// A left press at (x, y): in hero-choice mode a click on a player shows his hero; a click on
// the minimap strikes there in targeting mode (own hero of type 3 or 4 aiming skill 4089 or
// 4091) or while an item waits for the minimap.
void WarFieldClick(TLUMEK_Fight& fight, int32_t x, int32_t y);
// A right press: the item waiting for the minimap is forgotten; outside hero-choice mode the
// marks are cleared and the mode returns to hero choice; in it the own hero is shown again.
void WarFieldRightClick(TLUMEK_Fight& fight);
// Targeting mode with the own hero shown: the hero's target rule refuses the cell.
bool WarTargetRefused(const TLUMEK_Fight& fight, uint8_t row, uint8_t column);
// The own move waits for the hero-choice mode.
bool WarMoveRefused();
// The own hero's plain attack (click mode 1) or armed skill (click mode 3) gives the own
// fighter its skill, reach shape and reaches.
void SetWarHeroReach(Human& own);
