// What the advanced-skill features share besides the life skills' names (kLifeSkillNames,
// windows/chat/lists/choice_tables.h): the number of resources a record's level lets the player
// see, and the resources an exploration may look for, by life skill and grade.
#pragma once

#include <cstdint>
#include <span>

// How many of a list's 30 resources a record of the level sees: 0 for 0, one more every 5 levels
// to 29, every 3 levels from 30 to 95, 29 above that and all 30 at exactly 100.
int32_t VisibleResources(int32_t level);

// The 30 resources of the life skill and grade in rising level: wood (1) and stones (6) of
// grades 1-3, seeds (9) of grades 1-3 and fish (10) of grade 0; empty for any other pair.
std::span<const char* const> ExploreNames(uint8_t lifeSkill, uint8_t grade);
