// What a battle takes from the NPC table for an NPC kind it places.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct NpcTableValues {
  uint16_t Row = 0;  // the table index; 0 when the table does not hold the kind
  uint16_t Look = 0, RoleKind = 0;
  std::string Name;  // at most 20 bytes
  int32_t Life = 0, MaxLife = 0;
  uint8_t SizeByte = 0;  // tens: the size kind, units: the mark size
};

// Blank values, logged, for a kind the table does not hold (or while it is not loaded).
NpcTableValues NpcTableValuesOf(int32_t kind);
// The maximum life of the NPC table's row (a scene element's full life); 0, logged, for a row
// the table does not hold.
int32_t NpcRowMaxLife(int32_t row);

// What the walk of an NPC reads to tell a weak one: the row's rating and the level of its first
// skill (0 when it has none); nullopt for a row the table does not hold.
struct NpcStrength {
  int32_t Rating = 0;
  uint16_t FirstSkillLevel = 0;
};
std::optional<NpcStrength> NpcRowStrength(int32_t row);

// What an NPC's strike reads from its row: the weapon kind of its basic attack, the 15
// proficiencies and the three table skills (an id of 0 ends the list).
struct NpcTableSkill {
  uint16_t Id = 0, Level = 0;
};
struct NpcCombatValues {
  uint8_t WeaponKind = 0;
  std::array<uint16_t, 15> Proficiency{};
  std::array<NpcTableSkill, 3> Skills{};
};
// nullopt for a row the table does not hold.
std::optional<NpcCombatValues> NpcRowCombat(int32_t row);
// The averages the AI profile reads from a row: the 15 proficiencies over 15 and the levels of
// the 3 skills over 3; nullopt for a row the table does not hold.
struct NpcSkillAverages {
  int32_t Proficiency = 0, SkillLevel = 0;
};
std::optional<NpcSkillAverages> NpcRowSkillAverages(int32_t row);
