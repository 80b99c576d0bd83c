/*
 * Maps an item to a weapon class through its definition's kind, and a weapon class to a martial
 * category through a fixed switch.
 */
#include "base/weapon_class.h"

#include "base/item_table.h"

int32_t WeaponClassOf(uint16_t itemId) {
  // The definition is read only for an item with a nonzero index.
  if (ItemIndexOf(itemId) == 0) return 0;
  uint16_t index = 0;
  const uint8_t kind = GetItemDef(itemId, index).Kind();
  return kind >= 1 && kind <= 5 ? 10 + kind : 0;
}

int32_t CategoryOfWeaponClass(int32_t weaponClass) {
  switch (weaponClass) {
    case 0:
      return 11;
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
    default:
      return -1;
  }
}
