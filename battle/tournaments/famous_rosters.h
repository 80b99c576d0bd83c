// The two fixed rosters of famous martial artists: the duel roles of the scripted duels (battle
// kind 13, roles 1..21 for the team duel, 22 and 23 for the fixed duel) and the hirelings of the
// famous-family battle, bought with war-loot money.
#pragma once

#include <cstdint>
#include <string_view>

struct EminentFighter {
  std::string_view name;
  uint16_t portrait;  // sprite number of the fighter's figure
  std::string_view art;
  uint8_t type;  // 1..6, see EminentTypeName
  uint8_t speed;
  int32_t life;
  uint8_t reach;
};

struct FamousHireling {
  std::string_view name;
  std::string_view art;
  int32_t life;
  uint8_t price;  // war-loot money
  uint16_t portrait;
};

inline constexpr int32_t kEminentFighters = 23, kEminentTeamDuelRoles = 21;
inline constexpr int32_t kFamousHirelings = 20;

// Role 1..23; nullptr outside.
const EminentFighter* EminentFighterOf(int32_t role);
// Record 1..20; nullptr outside.
const FamousHireling* FamousHirelingOf(int32_t record);
// The name of a fighter type 1..6 ("攻击型" ...); empty outside.
std::string_view EminentTypeName(uint8_t type);

// The two sides of the team duel (1 and 2; empty otherwise) and the fixed duel's title.
std::string_view EminentSideName(int32_t side);
std::string_view EminentFixedDuelTitle();
