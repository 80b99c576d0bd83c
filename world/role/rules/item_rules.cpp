/*
 * Answers questions about an item id from its definition record and from fixed id tables. Apart
 * from the name, record fields are read through DefOf, directly or by way of FieldOf, so an id
 * without a record gets a neutral result. The bag tests work on the kind byte alone.
 * RefuseActivatedItem also adds a chat notice when it refuses.
 */
#include "world/role/rules/item_rules.h"

#include <algorithm>
#include <iterator>

#include "base/item_classes.h"
#include "base/item_table.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr uint16_t kSwitchedOff = 1000;
// Special gear whose packed state says whether it is switched on.
constexpr uint16_t kPackedStateGear[] = {11178, 12179, 13103, 14093, 15117,
                                         18118, 23053, 24045, 24086};

// The record of an id; nullptr for an id without one.
const ItemDef* DefOf(uint16_t id) {
  // GetItemDef hands back a reference even when the id has no record; only an index left at 0
  // tells the two cases apart.
  uint16_t index = 0;
  const ItemDef& def = GetItemDef(id, index);
  return index ? &def : nullptr;
}

// A field of the id's record; 0 for an id without one.
template <class Field>
auto FieldOf(uint16_t id, Field field) {
  // The 0 is cast to the field's own return type, so both branches of the conditional agree.
  const ItemDef* def = DefOf(id);
  return def ? (def->*field)() : decltype((def->*field)())(0);
}

// The three rows without their empty places.
constexpr uint16_t kSpecialGear[] = {
    12020, 11025, 12021, 14013, 15016, 12044, 11024, 12023, 27003, 18031,
    13061, 11197, 11198, 18136, 18137,  // row 1
    12170, 11173, 12172, 14090, 15114, 12174, 11175, 12176, 27172, 18111,
    13100, 11195, 11196, 18134, 18135,  // row 2
    12169, 11172, 12171, 14089, 15113, 12173, 11174, 12175, 27171, 18110,
    13099, 11193, 11194, 18132, 18133, 14830, 15830, 12844, 18836, 12845,
    12846, 11835, 27845, 13830, 11836, 11837, 11838, 18837, 18838, 12847,  // row 3
};

}  // namespace

bool IsBag1Kind(uint8_t kind) {
  return kind <= 9;
}
bool IsBag2Kind(uint8_t kind) {
  return kind >= 10 && kind <= 17;
}
bool IsBag3Kind(uint8_t kind) {
  return (kind >= 18 && kind <= 33) || (kind >= 35 && kind <= 39) || kind == 44 || kind == 46 ||
         kind == 47;
}
bool IsBag4Kind(uint8_t kind) {
  return kind == 34 || kind == 45;
}
bool IsBag5Kind(uint8_t kind) {
  return (kind >= 40 && kind <= 43) || kind == 50;
}

// The five tests do not overlap, so their order does not change the result. Kinds 48, 49 and those
// above 50 match none of them and give 0.
int32_t BagOfKind(uint8_t kind) {
  constexpr bool (*kTests[])(uint8_t) = {IsBag1Kind, IsBag2Kind, IsBag3Kind, IsBag4Kind,
                                         IsBag5Kind};
  for (int32_t bag = 1; bag <= 5; ++bag) {
    if (kTests[bag - 1](kind)) return bag;
  }
  return 0;
}

// Tests the record itself instead of calling ItemKindOf, whose 0 for a missing record would count
// as a bag 1 kind.
int32_t ItemBagOf(uint16_t id) {
  const ItemDef* def = DefOf(id);
  return def ? BagOfKind(def->Kind()) : 0;
}

uint8_t ItemKindOf(uint16_t id) {
  const ItemDef* def = DefOf(id);
  return def ? def->Kind() : 0;
}

int32_t ItemEquipSlot(uint16_t id) {
  const ItemDef* def = DefOf(id);
  return def ? def->WearPosition() : -1;
}

uint8_t ItemDefaultVariant(uint16_t id) {
  return FieldOf(id, &ItemDef::MaxCount);
}
uint8_t ItemWeight(uint16_t id) {
  return FieldOf(id, &ItemDef::Weight);
}
std::string ItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

uint8_t ItemGroup(uint16_t id) {
  return FieldOf(id, &ItemDef::UseClass);
}
int32_t ItemSchool(uint16_t id) {
  return FieldOf(id, &ItemDef::UseParam);
}

ItemNeeds ItemNeedsOf(uint16_t id) {
  const ItemDef* def = DefOf(id);
  if (!def) return {};
  return {def->NeedRoleKind(), def->NeedSkill(), def->NeedSkillLevel(), def->NeedKind(),
          def->NeedValue()};
}

bool IsAttributeGear(uint16_t id) {
  return GetSpecialGearKind(id) == 1;
}

bool InSpecialGearTable(uint16_t id) {
  return std::find(std::begin(kSpecialGear), std::end(kSpecialGear), id) != std::end(kSpecialGear);
}

// Ids outside the two groups below are never refused. The notice goes out from here, so a caller
// needs none of its own.
bool RefuseActivatedItem(uint16_t id, uint16_t value, uint8_t count) {
  int32_t state = 0;
  if (std::find(std::begin(kPackedStateGear), std::end(kPackedStateGear), id) !=
      std::end(kPackedStateGear)) {
    // Only the low two bits of value belong to the state: value 3 with count 232 gives 3 x 256 +
    // 232 = 1000, which is switched off, while count 231 gives 999 and is refused.
    state = (value & 3) * 256 + count;
  } else if (id == 26098 || id == 26099) {
    // These two ids keep the whole state in value, and count plays no part.
    state = value;
  } else {
    return false;
  }
  if (state == kSwitchedOff) return false;
  Reach<ChatPort>().AddNotice("该物品已启用，无法执行此动作", 0);
  return true;
}
