#include "battle/engine/weapon_kinds.h"

#include <algorithm>
#include <iterator>

#include "base/weapon_class.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kFirstSpecialWeapon = 15901;
// 15901..15906: none, 11, 14, 12, 15, 13.
constexpr int32_t kSpecialWeaponKinds[] = {0, 11, 14, 12, 15, 13};
constexpr int32_t kNoWeaponSlot = 11;

const int32_t* SpecialWeaponKind(uint16_t item) {
  const int32_t offset = int32_t(item) - kFirstSpecialWeapon;
  if (offset < 0 || offset >= int32_t(std::size(kSpecialWeaponKinds))) return nullptr;
  return &kSpecialWeaponKinds[offset];
}

int32_t SlotOfKind(int32_t kind) {
  switch (kind) {
    case 11:
      return 0;
    case 12:
      return 2;
    case 13:
      return 4;
    case 14:
      return 1;
    case 15:
      return 3;
    case 16:
      return 6;
    default:
      return kNoWeaponSlot;
  }
}

bool Armed(int32_t kind) {
  return kind >= 11 && kind <= 15;
}

// A weapon art's need: a weapon kind, 0 for no weapon in hand, -1 never.
struct ArtNeed {
  uint16_t first, last;
  int32_t kind;
};
constexpr ArtNeed kHotkeyNeeds[] = {
    {5501, 5501, 12}, {5503, 5503, 12}, {5505, 5505, 12}, {5506, 5506, -1},
    {5507, 5507, 11}, {5509, 5509, 15}, {5510, 5510, 13}, {5512, 5512, 12},
    {5514, 5514, 12}, {5516, 5516, 12}, {5517, 5517, 11}, {5519, 5519, 15},
    {5520, 5521, 13}, {5522, 5522, 14}, {5526, 5526, 12}, {5528, 5528, 15},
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
  const auto need =
      std::find_if(std::begin(kHotkeyNeeds), std::end(kHotkeyNeeds),
                   [&](const ArtNeed& n) { return skillId >= n.first && skillId <= n.last; });
  return Meets(need == std::end(kHotkeyNeeds) ? 0 : need->kind, HeldWeaponKind());
}

bool FigureFitsWeapon(uint16_t item) {
  for (const ArtNeed& n : kFigureNeeds)
    if (item >= n.first && item <= n.last) return Meets(n.kind, HeldWeaponKind());
  return false;
}

int32_t BasicAttackCode(bool byHand, uint16_t item) {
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
