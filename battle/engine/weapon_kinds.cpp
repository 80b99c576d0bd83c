/*
 * Turns an item id into a weapon kind, and the kind into a hot-key slot, a skill or figure fit, or
 * a basic attack code. The special weapons have their own table, which WeaponKindOf does not
 * consult; the slot and held-weapon lookups try it first. Both fit checks go through
 * HeldWeaponKind, which reads the own role's equipment on each call, so no weapon is remembered
 * between calls.
 */
#include "battle/engine/weapon_kinds.h"

#include <iterator>

#include "base/weapon_class.h"
#include "world/role/own_role.h"
#include "world/role/rules/ultimate_arts.h"

namespace {

constexpr uint16_t kFirstSpecialWeapon = 15901;
// 15901..15906: none, 11, 14, 12, 15, 13.
constexpr int32_t kSpecialWeaponKinds[] = {0, 11, 14, 12, 15, 13};
constexpr int32_t kNoWeaponSlot = 11;
constexpr uint8_t kNoCategory = 255;

// Null means the item is not a special weapon, which a plain 0 could not say, since 15901 is
// special and has kind 0. Item 15903 has offset 2 and so kind 14.
const int32_t* SpecialWeaponKind(uint16_t item) {
  const int32_t offset = int32_t(item) - kFirstSpecialWeapon;
  if (offset < 0 || offset >= int32_t(std::size(kSpecialWeaponKinds))) return nullptr;
  return &kSpecialWeaponKinds[offset];
}

// The hot keys' weapon slot of a weapon kind (0 or 11..15) is the martial category it fights in.
int32_t SlotOfKind(int32_t kind) {
  const int32_t category = CategoryOfWeaponClass(kind);
  return category < 0 ? kNoWeaponSlot : category;
}

bool Armed(int32_t kind) {
  return kind >= 11 && kind <= 15;
}

// A clay figure's need: a weapon kind, 0 for no weapon in hand.
struct ArtNeed {
  uint16_t first, last;
  int32_t kind;
};
constexpr ArtNeed kFigureNeeds[] = {
    {58603, 58611, 0},  {58612, 58620, 12}, {58621, 58623, 11},
    {58624, 58629, 13}, {58630, 58632, 0},  {58633, 58635, 15},
};

bool Meets(int32_t need, int32_t held) {
  return need == 0 ? !Armed(held) : need == held;
}

}  // namespace

int32_t WeaponKindOf(uint16_t item) {
  if (item >= 101 && item <= 105) return 0;
  return WeaponClassOf(item);
}

int32_t WeaponSlotOf(uint16_t item) {
  if (const int32_t* special = SpecialWeaponKind(item)) return SlotOfKind(*special);
  return SlotOfKind(WeaponKindOf(item));
}

int32_t HeldWeaponKind() {
  const uint16_t item = wb_Role1 ? wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)].id : 0;
  if (const int32_t* special = SpecialWeaponKind(item)) return *special;
  return WeaponKindOf(item);
}

bool HotkeySkillFits(uint16_t skillId) {
  if (skillId < 5500 || skillId > 5532) return true;
  // The special attacks' weapon categories are the martial-arts window's; 5506 has none.
  uint8_t need = kNoCategory;
  UltimateArtCategory(need, skillId);
  // Without a category the need stays 255, which equals neither a real category nor the negative
  // answer for a kind that has none, so the skill does not fit.
  return need == CategoryOfWeaponClass(HeldWeaponKind());
}

bool FigureFitsWeapon(uint16_t item) {
  for (const ArtNeed& n : kFigureNeeds)
    if (item >= n.first && item <= n.last) return Meets(n.kind, HeldWeaponKind());
  return false;
}

int32_t BasicAttackCode(bool byHand, uint16_t item) {
  // By hand, item 1 becomes 11 and gives 800101, while item 0 becomes 10 and falls to the default.
  switch (byHand ? item + 10 : WeaponKindOf(item)) {
    case 11:
      return 800101;
    case 12:
      return 800301;
    case 13:
      return 800501;
    case 14:
      return 800201;
    case 15:
      return 800401;
    case 16:
      return 800701;
    default:
      return 801201;
  }
}
