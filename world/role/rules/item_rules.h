// What the own role reads of an item's definition: the bag its kind goes to, the equipment slot,
// the variant of new pieces, the weight, the requirements, the group and school of school
// items; and the fixed table of special gear that several rules bar.
#pragma once

#include <cstdint>
#include <string>

// The bag tests by the definition's kind byte, tried in the order bag 1 to 5.
// True when the item id lies in first..last.
inline bool InRange(uint16_t id, uint16_t first, uint16_t last) {
  return id >= first && id <= last;
}

bool IsBag1Kind(uint8_t kind);
bool IsBag2Kind(uint8_t kind);
bool IsBag3Kind(uint8_t kind);
bool IsBag4Kind(uint8_t kind);
bool IsBag5Kind(uint8_t kind);
// 1..5, or 0 for a kind that cannot be held.
int32_t BagOfKind(uint8_t kind);
// The bag of an id; 0 for an id without a definition (slot 0 holds no item) or of a kind that
// cannot be held.
int32_t ItemBagOf(uint16_t id);

// The definition's name; empty for an id without a definition.
std::string ItemName(uint16_t id);
// The definition's kind byte; 0 for an id without a definition.
uint8_t ItemKindOf(uint16_t id);
// The definition's equipment-slot byte; -1 for an id without a definition.
int32_t ItemEquipSlot(uint16_t id);
// The variant byte a new piece gets.
uint8_t ItemDefaultVariant(uint16_t id);
// The carried weight of one piece.
uint8_t ItemWeight(uint16_t id);

// What a role must have to wear or use an item. requirement: 0 none; 170 the reading level, 172
// the trading level; else (requirement div 10) mod 100 is a basic skill and the ones digit says
// 1 its level, 2 its experience, must reach amount.
struct ItemNeeds {
  uint8_t sex = 0;  // 0 any
  uint16_t skill = 0, skillLevel = 0;
  int32_t requirement = 0;
  uint16_t amount = 0;
};
ItemNeeds ItemNeedsOf(uint16_t id);

// The group byte and school number by which a school's items are taken away.
uint8_t ItemGroup(uint16_t id);
int32_t ItemSchool(uint16_t id);

// Attribute gear, whose value packs its attributes ((value and 3) x 256 + variant; 1000 full).
bool IsAttributeGear(uint16_t id);
// The three rows of special gear barred at the martial-arts conference.
bool InSpecialGearTable(uint16_t id);
// True (refused, with its notice) for a switched-on special gear piece.
bool RefuseActivatedItem(uint16_t id, uint16_t value, uint8_t count);
