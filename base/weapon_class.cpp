#include "base/weapon_class.h"

#include "base/item_table.h"

int32_t WeaponClassOf(uint16_t itemId) {
  if (ItemIndexOf(itemId) == 0) return 0;
  uint16_t index = 0;
  const uint8_t kind = GetItemDef(itemId, index).Kind();
  return kind >= 1 && kind <= 5 ? 10 + kind : 0;
}
