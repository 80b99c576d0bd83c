// Which hero the war HUD of battle kind 19 shows, as the battle's clicks and set-ups read and
// change it; the HUD's click mode as the battle sets it. Nothing happens without a HUD.
#pragma once

#include <cstdint>

#include "battle/war/war_hud_state.h"

// The shown hero is the own man's (its place's fighter id is the own man id).
bool WarViewsOwnHero(const WarHudState& hud);
// The hero of place 1..14 is shown with its skills; a place whose hero kind is unknown is
// refused with a log line (false).
bool SelectWarHero(WarHudState& hud, int32_t place);
// The HUD's click mode, while a HUD exists.
void SetWarClickMode(uint8_t mode);
