// What the battle command checks share with the command menu and the command execution.
#pragma once

#include <cstdint>

class TLUMEK_Fight;
struct CommandSkill;
struct Human;
struct KFAtrRec;

// The marking passes the commands ask for (mode of MarkRange).
enum CommandMarks : int32_t { kMarkAim = 2, kMarkClear = 3, kMarkEffect = 5, kMarkJump = 8 };

inline bool InSpan(int32_t v, int32_t first, int32_t last) {
  return v >= first && v <= last;
}

// The skill items that turn the special attack into their own swing (30004 is one more, with
// a wider reach).
bool IsSkillItem(uint16_t item);
// Items 14901..14911 are firearms.
bool IsFirearmItem(uint16_t item);
// The fighter is the own man and carries a firearm.
bool OwnManWithFirearm(const Human& fighter);
// Inner-power effect 1..8 is offered when its bit (effect - 1) of the skill's mask is set.
bool InnerPowerAllows(int32_t effect, int32_t mask);
// The inner-power effect mask of the skill from the attribute table; none for ids past 9998.
int32_t InnerPowerMask(int32_t skill);

// The hidden weapons a throw of the skill uses: found (item, value, kind byte, count), none
// fitting the skill's own weapon that it may miss silently, or none at all.
struct HiddenWeaponAmmo {
  enum class Result : uint8_t { kFound = 0, kSilent = 1, kNone = 2 };
  Result result = Result::kNone;
  uint16_t item = 0, value = 0;
  uint8_t kind = 0, count = 0;
};
HiddenWeaponAmmo FindHiddenWeaponAmmo(int32_t skill);
// The own role's hidden-weapon, poison and medical attributes (basic skills 8014, 8009, 8010).
int32_t HiddenWeaponAttribute();
int32_t PoisonAttribute();
int32_t MedicalAttribute();

// The command's selected skill: the last one added to its list; nullptr for an empty list.
const CommandSkill* SelectedCommandSkill(const TLUMEK_Fight& fight, uint8_t command);
// The own role wears the item in any slot.
bool OwnRoleWears(uint16_t item);

// The action code of an own skill: id x 100 + the show grade of the own role's level in it.
int32_t OwnSkillCode(int32_t skill);
// The skill's attribute record; nullptr for ids past 9998 and skills the table lacks.
const KFAtrRec* SkillAttributeRecord(int32_t skill);
