/*
 * Walks the slots upward and compares ids alone, so among duplicates the lowest slot wins.
 */
#include "games/host/role_item.h"

#include "world/role/own_role.h"

int32_t FindRoleItem(uint16_t id) {
  if (!wb_Role1) return -1;
  constexpr int32_t kItemBag = 3;
  const auto& bag = wb_Role1->bags[kItemBag];
  for (int32_t slot = 0; slot < Twb_Role::kBagSlots; ++slot)
    if (bag[size_t(slot)].id == id) return slot;
  return -1;
}
