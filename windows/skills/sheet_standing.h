// The character sheet's words for the role's standing: the values a school frowns upon (shown
// red), the sect skill of each school, the rank words, the official ranks and the special skills.
#pragma once

#include <cstdint>

// The rows a school's taboo colours; the spouse row is never red.
enum class TabooRow : uint8_t { kBaleful = 1, kSpouse = 2, kPk = 3, kMorality = 4 };
// Whether the value of the row goes against the school's rule; school 0 has none.
bool IsSectTaboo(uint16_t school, TabooRow row, int64_t value);

// Empty for a school without one.
const char* SectSkillName(uint16_t school);
// 1..4 "一阶".."四阶", any other rank "无".
const char* RankWord(int32_t rank);
// 1..10; null for any other rank.
const char* OfficialRankName(int32_t rank);
