// The records the item pop-up reads beyond the item tables: a weapon's raised or upgradable
// values, and the end of a guardian deity's enshrinement.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// A weapon record of the stage controller's two tables, as the pop-up shows it.
struct ItemInfoWeapon {
  uint8_t type = 0;   // 1..6, raised weapons only
  uint8_t flags = 0;  // upgradable: bit 0 indestructible crystal; raised: bit 1 restoring powder
  std::array<std::array<uint8_t, 2>, 2> pairs{};  // (attribute kind, amount)
  uint16_t durability = 0, maxDurability = 0, baseStrength = 0;
  uint16_t art = 0;  // the art of a kind-11 attribute
};

// The record of a weapon number in the raised weapons' table or the upgradable weapons' table;
// false when the table holds no record of that number (0 names none).
bool FindWeapon(bool raised, uint16_t number, ItemInfoWeapon& weapon);
// Description line 1 or 2: the weapon's first or second attribute pair.
std::string DescribeWeaponAttribute(const ItemInfoWeapon& weapon, int line);
// The end of the enshrinement of the guardian deity of a kind (1..6), as a date text; false when
// no deity of that kind is enshrined.
bool ConsignmentEnd(int32_t kind, std::string& when);
