// The team contests' hero roles: the 36 heroes a member may play (name and contest special
// move), their figures, and the masters whose skills the contest fights name.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct HeroRoleRecord {
  const char* Name;
  const char* SpecialMove;
};

inline constexpr int32_t kHeroRoles = 36;
// Heroes numbered 1..36; entry 0 is hero 1.
extern const std::array<HeroRoleRecord, kHeroRoles> HeroRoleTable;
// The role picture of each hero, hero 1 first.
extern const std::array<uint16_t, kHeroRoles> HeroRolePictures;

// Rows 1..36 of the hero table and rows of the master table; a row outside is logged and
// named empty.
std::string HeroRoleName(int32_t row);
std::string HeroSkillName(int32_t row);
std::string MasterSkillName(int32_t row);
// Heroes 34..36 are for team contests only.
bool HeroForTeamsOnly(int32_t hero);
