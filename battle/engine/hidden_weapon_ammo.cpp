// The hidden weapons a throw takes from bag 1: a skill's own ammunition, else any generic hidden
// weapon the role's attribute allows, and the own fighter's use-item fields set from them.
#include <algorithm>
#include <cstdint>

#include "base/item_table.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kBag = 1;
constexpr uint16_t kNoAmmo = 0;

int32_t BasicSkillLevel(uint16_t id) {
  if (!wb_Role1) return 0;
  return wb_Role1->basicSkills[size_t(id - 8001)].level;
}

uint16_t FixedAmmo(int32_t skill) {
  struct Row {
    int32_t skill;
    uint16_t item;
  };
  static constexpr Row kRows[] = {{1331, 33814}, {1337, 33814}, {2509, 16016}, {3309, 16013},
                                  {3607, 16020}, {3613, 16020}, {3616, 16020}, {3833, 16017},
                                  {3941, 16050}, {3942, 16051}};
  for (const Row& r : kRows)
    if (r.skill == skill) return r.item;
  return kNoAmmo;
}

bool GenericHiddenWeapon(uint16_t id) {
  return (id >= 16001 && id <= 16012) || id == 16014 || id == 16015 || id == 16018 || id == 16019 ||
         (id >= 16021 && id <= 16032);
}

// The level of the skill in the role's list: the last entry with the id.
int32_t ListedLevel(const Twb_Role& role, int32_t skill) {
  int32_t level = 0;
  for (const RoleSkill& s : role.skills)
    if (s.id == skill) level = s.level;
  return level;
}

bool KnowsAtLeast(const Twb_Role& role, uint16_t skill, uint16_t level) {
  return role.GetSkillLevel(skill) >= level && role.GetSkillLevel(skill) != 0;
}

// The item's required skill, or the skill standing in for it, is known at its level.
bool MeetsSkillNeed(const Twb_Role& role, const ItemDef& def) {
  const uint16_t r = def.NeedSkill(), v = def.NeedSkillLevel();
  return r == 0 || KnowsAtLeast(role, r, v) || (r == 1331 && KnowsAtLeast(role, 1337, v)) ||
         (r == 3607 && KnowsAtLeast(role, 3616, v));
}

// The record's kind byte (133) is what the battle calls an item's class (6 hidden weapon,
// 18..20 medicine and food, 32 poison); its byte 173 is the kind a new piece takes.
const ItemDef& Def(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index);
}

}  // namespace

int32_t HiddenWeaponAttribute() {
  return BasicSkillLevel(8014);
}
int32_t PoisonAttribute() {
  return BasicSkillLevel(8009);
}
int32_t MedicalAttribute() {
  return BasicSkillLevel(8010);
}

HiddenWeaponAmmo FindHiddenWeaponAmmo(int32_t skill) {
  using Result = HiddenWeaponAmmo::Result;
  HiddenWeaponAmmo found;
  if (!wb_Role1) return found;
  Twb_Role& role = *wb_Role1;
  const auto& bag = role.bags[kBag];
  const int32_t used = std::min<int32_t>(role.bagLen[kBag], Twb_Role::kBagSlots);
  const uint16_t fixed = FixedAmmo(skill);
  const int32_t attribute = HiddenWeaponAttribute();
  if (skill == 3941 || skill == 3942) {
    for (int32_t i = 0; i < used; ++i) {
      if (bag[size_t(i)].id != fixed) continue;
      return {Result::kFound, fixed, bag[size_t(i)].value, bag[size_t(i)].variant, 1};
    }
    found.result = Result::kSilent;
    return found;
  }
  const uint8_t count = uint8_t((attribute + ListedLevel(role, skill)) / 10 + 1);
  if (fixed == kNoAmmo) {
    for (int32_t i = 0; i < used; ++i) {
      const uint16_t id = bag[size_t(i)].id;
      if (!GenericHiddenWeapon(id) || Def(id).NeedValue() > attribute) continue;
      return {Result::kFound, id, bag[size_t(i)].value, Def(id).MaxCount(), count};
    }
    return found;
  }
  role.CompactBag1();
  for (int32_t i = 0; i < used; ++i) {
    if (bag[size_t(i)].id != fixed) continue;
    const ItemDef& def = Def(fixed);
    if (def.NeedValue() > attribute || !MeetsSkillNeed(role, def)) continue;
    return {Result::kFound, fixed, bag[size_t(i)].value, def.MaxCount(), 1};
  }
  return found;
}

bool TLUMEK_Fight::PrepareHiddenWeapon(int32_t skill) {
  const HiddenWeaponAmmo ammo = FindHiddenWeaponAmmo(skill);
  if (ammo.result == HiddenWeaponAmmo::Result::kNone && skill < 8000 && skill != 3941 &&
      skill != 3942)
    Reach<ChatPort>().AddNotice("暗器数量不足", 0);
  if (ammo.result != HiddenWeaponAmmo::Result::kFound) return false;
  Human& own = Players[0];
  own.UseItemId = ammo.item;
  own.UseItemValue = ammo.value;
  own.UseItemKind = ammo.kind;
  own.UseItemCount = ammo.count;
  own.UseItemIndex = ItemIndexOf(ammo.item);
  own.UseItemClass = Def(ammo.item).Kind();
  return true;
}
