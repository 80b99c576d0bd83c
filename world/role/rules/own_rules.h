// The scene's small questions about the own role that scripted effects and services ask: its
// level in a martial art, whether it holds listed items, and its school's contest battle.
#pragma once

#include <cstdint>
#include <span>

// The own role's level in the art; -1 when it has not learnt it or there is no own role.
int32_t GetOwnSkillLevel(uint16_t art);
// Mode 1: every listed item is held; mode 2: at least one is; any other mode: false.
bool CheckOwnItems(std::span<const uint16_t> items, int32_t mode);
// The battle id of a school's contest; 0 for a school that has none.
int32_t SchoolContestBattle(int32_t school);
