// The practice items of the advanced life skills: which record a skill book trains and at which
// book level, which life skill a manual trains for which level range, and what a third-rank
// book trains and how often its practice repeats.
#pragma once

#include <cstdint>
#include <optional>

// An advanced skill book 58679-58900: the (grade, life skill) record it trains and its level L
// (1..10); it fits a record level in (10L - 10, 10L].
struct SkillBook {
  uint8_t lifeSkill = 0, grade = 0, level = 0;
};
std::optional<SkillBook> SkillBookOf(uint16_t id);
bool BookFitsLevel(const SkillBook& book, int32_t recordLevel);

// A life-skill manual 58901-58922: the life-skill index (0..10) and its range flag (0 levels
// 30-70, 1 levels 71-100).
struct LifeManual {
  uint8_t index = 0, range = 0;
};
std::optional<LifeManual> LifeManualOf(uint16_t id);
bool ManualFitsLevel(const LifeManual& manual, int32_t level);

// A third-rank book 63182-63511: the life skill (1..11) its block trains, its number in the
// block (1..9, 0 for the tenth) and the interval of its repeats in milliseconds.
struct ThirdRankBook {
  uint8_t lifeSkill = 0, number = 0;
  uint32_t repeatMs = 0;
};
std::optional<ThirdRankBook> ThirdRankBookOf(uint16_t id);
bool ThirdRankBookFits(const ThirdRankBook& book, int32_t thirdRankLevel);
