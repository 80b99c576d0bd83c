// What the rest of the client asks of the war mode's hero table and HUD (battle kind 19),
// answered through WarPort and read by the battle stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/ports/war_port.h"

// The name of the hero kind of the first hero whose player is `playerId`; empty for none.
std::string WarHeroNameOf(int32_t playerId);
// A HUD exists and one of its seven minimap marks follows the fighter (id above 0).
bool IsWarHudMember(int32_t id);
// The man's first hero has an item place without an item.
bool WarHeroItemSlotFree(int32_t manId);
// The HUD's armed skill place with its cool-down and the own hero's targeting code (its hero
// kind); none without a HUD or an own hero.
std::optional<WarHeroTargeting> WarHeroTargetingNow();
// The live hero table (the war's data block) emptied; the file tables stay.
void ClearWarHeroTable();
// Hero place 1..14 holds the skill in one of its twelve used effect slots; other places none.
bool HasHeroSkill(int32_t place, int32_t skill);
