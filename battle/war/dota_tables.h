// The war mode of battle kind 19 keeps three tables every part of it reads: the hero kinds with
// their skills (from "dat\Dota.dat"), the skill descriptions (from "dat\Dota_Note.DAT") and the
// 14 heroes of the running war that message 252 fills. Lookups check every index: a bad one
// throws RangeError, which ends the handling of the message that asked.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// One level of one skill of a hero kind (72 bytes in the file).
struct DotaSkillDef {
  int32_t SkillId = 0;  // the level-1 entry's number names the skill
  std::string SkillName;
  uint8_t SkillType = 0;  // 1 passive, 2 aimed at a cell
  uint16_t ForceCost = 0;
  uint8_t Range = 0;
  uint16_t Cooldown = 0;  // seconds
  uint8_t NeedLevel = 0;
  uint8_t CastValue = 0;
  int32_t AreaSize = 0;
};

// One hero kind (1,473 bytes in the file).
struct DotaHeroKind {
  uint8_t HeroClass = 0;  // 1..3
  std::array<std::array<DotaSkillDef, 5>, 4> Skills{};
  std::string Name;
  uint8_t AttackRange = 0;
};

struct DotaEffectIcon {
  uint8_t kind = 0;  // 1 skill effect, 2 item effect, 3 special
  uint16_t number = 0;
  uint8_t index = 0;  // the effect flag 1..74 an item effect sets
};

struct DotaItemPlace {
  uint16_t item = 0;  // 0 empty
  uint8_t count = 0;
};

// One hero of the running war; a place is free while FighterId is 0.
struct DotaHero {
  uint8_t Level = 0, HeroKind = 0, Camp = 0, MoveRange = 0;
  uint16_t ActSpeed = 0;
  std::array<uint16_t, 6> BaseAttr{};  // damage min, max, armour, strength, agility, intelligence
  std::array<int16_t, 5> AttrBonus{};  // damage, armour, strength, agility, intelligence
  int32_t Experience = 0, NextExperience = 0, Gold = 0;
  std::array<uint8_t, 4> SkillLevels{};  // skills on S, D, F, G
  uint8_t BonusLevel = 0, SkillPoints = 0;
  int32_t Life = 0, MaxLife = 0, InnerForce = 0, MaxInnerForce = 0;
  int16_t CellY = 0, CellX = 0;
  std::array<DotaEffectIcon, 12> EffectIcons{};
  std::array<DotaItemPlace, 6> Items{};
  int32_t FighterId = 0;
};

struct DotaTables {
  static constexpr int kKinds = 51, kSkills = 4, kLevels = 5, kNotes = 1020, kPlaces = 14;
  std::array<DotaHeroKind, kKinds> DotaHeroDef{};
  std::array<std::string, kNotes> DotaNotes{};
  std::array<DotaHero, kPlaces> DotaHeroes{};
};

inline Global<DotaTables> DotaData;

// The tables, made empty on first use.
DotaTables& Dota();

// The place 1..14 holding the fighter id (first match), 0 when none does. A free place holds id
// 0, which names no fighter: records of id 0 are skipped as unknown, never written to a free place.
int32_t DotaHeroPlace(int32_t fighterId);
// The first place 1..14 holding no fighter, 0 when all are taken.
int32_t FreeDotaHeroPlace();
// Place 1..14.
DotaHero& DotaHeroAt(int32_t place);
// Kind 1..51.
const DotaHeroKind& DotaKind(int32_t kind);
// Kind 1..51, skill 1..4, level 1..5.
const DotaSkillDef& DotaSkill(int32_t kind, int32_t skill, int32_t level);
// The description of a skill at a learned level 0..5; level 0 shows level 1's.
const std::string& DotaNote(int32_t kind, int32_t skill, int32_t level);
// 0 "随机英雄" (a random hero), 1..51 the kind's name from the data file.
std::string DotaHeroName(int32_t kind);
// The figure a hero fighter of kind 1..51 shows.
uint16_t DotaHeroLook(int32_t kind);

// The four map families that number skill pictures and names.
struct DotaFamily {
  char letter = 0;                        // 'A'..'D', 0 outside them
  int32_t base = 0;                       // picture number = skill number - base
  int32_t firstSkill = 0, lastSkill = 0;  // the family's skill-name table
};
DotaFamily DotaFamilyOf(int32_t map);
// The rooms where heroes are chosen; their statues hide once chosen.
bool IsHeroSelectionRoom(int32_t map);
