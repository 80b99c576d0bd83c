// The gear sums of the advanced-skill controller: the sun, moon and star series and the plain
// attack and defence from the worn items, their inlays, full sets, charms, two arts in use, the
// buff slots and the sea-base levels; the ice sums; the panel's battle bonus of an art.
#include <algorithm>
#include <array>
#include <cstdint>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

namespace {

// Indices of the gear sums: the series attack counter is 2 (series - 1), its defence the next.
enum : size_t { kSunAttack = 0, kSunDefence = 1, kGearAttack = 6, kGearDefence = 7 };
constexpr uint8_t kAdvancedClass = 11;
constexpr int32_t kSpecialGearSkipped = 1;

// What an attribute code of a worn item adds to: a mask of the eight sums.
struct CodeSums {
  int32_t code;
  uint8_t sums;  // bit i adds to sum i
};
constexpr CodeSums kCodeSums[] = {
    {47, 1 << kGearAttack}, {48, 1 << kGearDefence}, {2101, 1 << 0},   {2102, 1 << 1},
    {2201, 1 << 2},         {2202, 1 << 3},          {2301, 1 << 4},   {2302, 1 << 5},
    {2401, 0b010101},       {2601, 0b010101},        {2402, 0b101010}, {2602, 0b101010}};

constexpr std::array<uint16_t, 7> kFullSets[] = {{20056, 22065, 23042, 24039, 25054, 26069, 27133},
                                                 {20083, 22092, 23044, 24041, 25081, 26096, 27170}};
constexpr int32_t kFullSetBonus[] = {400, 30};

// Charms held anywhere: their bonus to the sun, moon and star defences.
constexpr struct {
  uint16_t id;
  std::array<int32_t, 3> defence;
} kCharms[] = {{58396, {100, 0, 0}},     {58397, {0, 100, 0}},     {58398, {0, 0, 100}},
               {58404, {200, 200, 200}}, {58405, {250, 250, 250}}, {58406, {300, 300, 300}}};

constexpr uint16_t kBlockingArts[] = {3827, 4010, 4018, 4019, 4020, 4021, 4247};
constexpr size_t kBlockingCategory = 13, kInnerCategory = 5;
constexpr int32_t kBuffBonus = 200, kSeaDefenceStep = 100, kSeaIceStep = 50;

// The items that end the ice computation where they are worn.
constexpr uint16_t kIceEnds[] = {11179, 12180, 13104, 14094, 15118, 18119};
constexpr uint16_t kIceCharm = 37147;
constexpr size_t kIceWeaponSlot = 6;

bool IsInnerBonusArt(uint16_t art) {
  return art == 2202 || art == 3843 || (art >= 4023 && art <= 4032);
}

void AddDefences(std::array<int32_t, 8>& sums, int32_t sun, int32_t moon, int32_t star) {
  sums[1] += sun;
  sums[3] += moon;
  sums[5] += star;
}

// The inlays of an advanced item's value word: bits 2-3 the open slots, codes in bits 12-15,
// 8-11 and 4-7. A bag-1 item raises the series attacks, a bag-2 item the series defences.
// Taking them off (sign -1) floors the series at 0 there and then, before later slots add.
void AddInlays(std::array<int32_t, 8>& sums, const ItemDef& def, uint16_t word, int32_t sign) {
  const int32_t bag = BagOfKind(def.Kind());
  if (bag != 1 && bag != 2) return;
  const size_t own = bag == 1 ? 0 : 1;
  const auto add = [&](int32_t series, size_t side, int32_t amount) {
    sums[size_t(2 * (series - 1)) + side] += sign * amount;
  };
  const int32_t open = (word >> 2) & 3;
  const int32_t k1 = (word >> 12) & 15, k2 = (word >> 8) & 15, k3 = (word >> 4) & 15;
  if (open >= 1) {
    if (k1 >= 1 && k1 <= 3) add(k1, own, 5);
    if (k1 >= 4 && k1 <= 6) add(k1 - 3, own, 15);
  }
  if (open >= 2 && k2 >= 1 && k2 <= 3) add(k2, own, 5);
  if (open == 3) {
    if (k3 >= 1 && k3 <= 3) add(k3, own, 5);
    if (bag == 1 && k3 >= 6 && k3 <= 8) {
      add(k3 - 5, 0, 20);
      add(k3 - 5, 1, 100);
    }
  }
  if (sign < 0) {
    for (size_t i = kSunAttack; i < kGearAttack; ++i) sums[i] = std::max(sums[i], 0);
  }
}

bool Wears(const Twb_Role& role, uint16_t id) {
  for (int32_t s = 1; s <= Twb_Role::kEquipSlots; ++s) {
    if (role.equip[size_t(s)].id == id) return true;
  }
  return false;
}

}  // namespace

void HighLevelSkillOps::CalcGearBonuses(uint8_t subtract) {
  std::array<int32_t, 8>& sums = s_.gearSums;
  sums.fill(0);
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  for (int32_t s = 1; s <= Twb_Role::kEquipSlots; ++s) {
    const EquipSlot& slot = role.equip[size_t(s)];
    if (GetSpecialGearKind(slot.id) == kSpecialGearSkipped) continue;
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(slot.id, index);
    for (int pair = 1; pair <= kItemAttributes; ++pair) {
      for (const CodeSums& row : kCodeSums) {
        if (row.code != def.AttrCode(pair)) continue;
        for (size_t i = 0; i < sums.size(); ++i)
          if (row.sums & (1 << i)) sums[i] += def.AttrValue(pair);
      }
    }
    if (slot.id != 0 && def.ItemClass() == kAdvancedClass)
      AddInlays(sums, def, slot.value, subtract == 1 ? -1 : 1);
  }
  for (size_t set = 0; set < std::size(kFullSets); ++set) {
    if (std::all_of(kFullSets[set].begin(), kFullSets[set].end(),
                    [&](uint16_t id) { return Wears(role, id); })) {
      AddDefences(sums, kFullSetBonus[set], kFullSetBonus[set], kFullSetBonus[set]);
    }
  }
  for (const auto& charm : kCharms) {
    if (role.HasItem(charm.id, 0, 1))
      AddDefences(sums, charm.defence[0], charm.defence[1], charm.defence[2]);
  }
  const uint16_t blocking = role.martialSlots[kBlockingCategory];
  const int32_t blockingLevel = role.GetSkillLevel(blocking);
  if (std::find(std::begin(kBlockingArts), std::end(kBlockingArts), blocking) !=
          std::end(kBlockingArts) &&
      blockingLevel > 100) {
    const int32_t bonus = (blockingLevel - 101) / 2 + 1;
    AddDefences(sums, bonus, bonus, bonus);
  }
  const uint16_t inner = role.martialSlots[kInnerCategory];
  if (IsInnerBonusArt(inner)) {
    const int32_t level = role.GetSkillLevel(inner);
    AddDefences(sums, level, level, level);
  }
  for (size_t k = 0; k < 3; ++k) {
    if (s_.buffStart[k] != 0) sums[2 * k + 1] += kBuffBonus;
  }
  const auto& sea = s_.headquartersLevels;
  AddDefences(sums, kSeaDefenceStep * sea[1], kSeaDefenceStep * sea[2], kSeaDefenceStep * sea[3]);
}

void HighLevelSkillOps::CalcGearAttackDefence() {
  std::array<int32_t, 2>& ice = s_.iceSums;
  ice.fill(0);
  if (!wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  for (int32_t s = 1; s <= Twb_Role::kEquipSlots; ++s) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(role.equip[size_t(s)].id, index);
    for (int pair = 1; pair <= kItemAttributes; ++pair) {
      const int32_t code = def.AttrCode(pair);
      if (code == 2501 || code == 2601) ice[0] += def.AttrValue(pair);
      if (code == 2502 || code == 2602) ice[1] += def.AttrValue(pair);
    }
  }
  if (role.HasItem(kIceCharm, 0, 1)) ice[1] += 100;
  if (s_.buffStart[3] != 0) ice[1] += kBuffBonus;
  for (size_t s = 1; s <= size_t(Twb_Role::kEquipSlots); ++s) {
    const EquipSlot& slot = role.equip[s];
    const int32_t special = GetSpecialGearKind(slot.id);
    if (special >= 1 && special <= 3) continue;
    if (std::find(std::begin(kIceEnds), std::end(kIceEnds), slot.id) != std::end(kIceEnds)) return;
    if (slot.id == 0) continue;
    int32_t& own = ice[s == kIceWeaponSlot ? 0 : 1];
    const int32_t k1 = (slot.value >> 12) & 15, k2 = (slot.value >> 8) & 15,
                  k3 = (slot.value >> 4) & 15;
    own += k1 == 11 ? 5 : k1 == 12 ? 15 : 0;
    own += k2 == 12 ? 5 : 0;
    own += k3 == 11 ? 5 : 0;
    if (k3 == 12 && s == kIceWeaponSlot) {
      ice[0] += 20;
      ice[1] += 100;
    }
  }
  ice[1] += kSeaIceStep * s_.headquartersLevels[4];
}

void HighLevelSkillOps::SetSeaBonuses(std::string_view payload) {
  for (size_t at = 0; at + 2 <= payload.size(); at += 2) {
    const uint8_t kind = uint8_t(payload[at]);
    if (kind >= 1 && kind <= Tmev_HighLevelSkill::kHeadquartersKinds)
      s_.headquartersLevels[kind] = uint8_t(payload[at + 1]);
  }
}

void HighLevelSkillOps::AddItemBonus(uint16_t item, int32_t delta) {
  if (item >= 58396 && item <= 58398) s_.gearSums[2 * size_t(item - 58396) + 1] += delta;
  if (item == kIceCharm) s_.iceSums[1] += delta;
}

uint16_t HighLevelSkillOps::SkillBonusValue(uint16_t art) const {
  static constexpr struct {
    int32_t low, high;
    uint16_t plain, strong;
  } kBands[] = {{70, 100, 50, 150},
                {101, 130, 70, 210},
                {131, 160, 80, 240},
                {161, 199, 90, 270},
                {200, 200, 100, 300}};
  const int32_t level = wb_Role1 ? wb_Role1->GetSkillLevel(art) : 0;
  const bool strong = art == 4127 || art == 4130;
  for (const auto& band : kBands) {
    if (level >= band.low && level <= band.high) return strong ? band.strong : band.plain;
  }
  return 0;
}
