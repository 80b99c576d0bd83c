/*
 * Tells which bag slots may be offered in a trade and clears the mark once a piece is released.
 * Both functions work on the own role's bags 1 to 4 and refuse other bags or a missing role.
 */
#include "world/scene/events/offered_items.h"

#include <algorithm>

#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"

bool IsOfferableSlot(int32_t bag, int32_t slot) {
  if (!wb_Role1 || bag < 1 || bag > 4 || slot < 0 || slot >= Twb_Role::kBagSlots) return false;
  return wb_Role1->IsSlotItemActive(bag, slot);
}

int32_t UnmarkOfferedItem(uint16_t item, uint16_t value, uint8_t kind) {
  const int32_t bag = ItemBagOf(item);
  if (!wb_Role1 || bag < 1 || bag > 4) return -1;
  auto& slots = wb_Role1->bags[size_t(bag)];
  // Clamped, so a stray length cannot lead past the bag's slots.
  const int32_t used = std::clamp(wb_Role1->bagLen[size_t(bag)], 0, Twb_Role::kBagSlots);
  for (int32_t i = 0; i < used; ++i) {
    ItemSlot& s = slots[size_t(i)];
    if (s.id == item && s.value == value && s.variant == kind && s.state == kOfferedState) {
      s.state = 0;
      return i;
    }
  }
  return -1;
}
