// The own role's side of picking items up from the ground and dropping them: the piece is
// marked at once and the server's ground-item messages settle it.
#include "world/role/own_role.h"

bool Twb_Role::AddPickedUpItem(uint16_t id, uint16_t value, uint8_t variant) {
  return AddItem(id, value, variant, kPickUpPending);
}

bool Twb_Role::RemovePickedUpItem(uint16_t id, uint16_t value, uint8_t variant) {
  return RemoveItem(id, value, variant, kPickUpPending);
}

void Twb_Role::SettlePickUp(uint16_t id, uint16_t value, uint8_t variant, bool confirmed) {
  if (confirmed) {
    ClearItemStateById(id, value, variant, kPickUpPending);
  } else {
    RemoveItem(id, value, variant, kPickUpPending);
  }
}

void Twb_Role::SettleDrop(uint16_t id, uint16_t value, uint8_t variant, bool dropped) {
  if (!dropped) {
    ClearItemStateById(id, value, variant, kDropPending);
  } else if (!RemoveItem(id, value, variant, kDropPending)) {
    RemoveItem(id, value, variant, 0);
  }
}
