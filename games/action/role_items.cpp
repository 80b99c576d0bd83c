/*
 * Scans the own role's bag slot by slot for an id and hands a slot on for use.
 */
#include "games/action/role_items.h"

#include "world/role/own_role.h"

namespace {
constexpr int32_t kItemListBag = 3;
}  // namespace

int32_t FindRoleItem(uint16_t id) {
  if (!wb_Role1 || id == 0) return -1;
  const auto& slots = wb_Role1->bags[kItemListBag];
  for (int32_t slot = 0; slot < Twb_Role::kBagSlots; ++slot) {
    if (slots[size_t(slot)].id == id) return slot;
  }
  return -1;
}

void UseRoleItem(int32_t slot) {
  // The -1 of a failed search is ignored here.
  if (wb_Role1 && slot >= 0) wb_Role1->UseBagItem(kItemListBag, slot, 0);
}
