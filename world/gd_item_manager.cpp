/*
 * Keeps the map's ground items in slots and carries the own role's drops and pick-ups through
 * their waiting states. An own drop waits as kOwnDropPending until PlaceDrop makes it plain; a
 * plain item marked by MarkPickingUp waits until RemovePickedUp frees it or ReleasePickUp makes it
 * plain again. Items carry no number of their own, so they are found by their values and state,
 * and mostly by place. count_ bounds the scans and firstFree_ shortens the search for a gap, so
 * both must change together with slots_.
 */
#include "world/gd_item_manager.h"

#include <algorithm>

#include "base/errors.h"
#include "world/gush_item.h"
#include "world/own_role.h"

Twb_GdItem& Twb_GdItemManager::AddItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y,
                                       uint8_t kind) {
  const int32_t slot = FreeSlot();
  if (slot < 0) throw RangeError("Twb_GdItemManager.AddItem: no free slot");
  // count_ grows only when no gap was found. With count_ 5 and slots 2 and 4 empty, the item takes
  // slot 2, count_ stays 5, and the next search starts at 3.
  if (slot == count_) ++count_;
  firstFree_ = slot + 1;
  auto& item = slots_[size_t(slot)];
  item = std::make_unique<Twb_GdItem>(Twb_GdItem{itemId, amount, x, y, kind, 0});
  return *item;
}

bool Twb_GdItemManager::AddOwnDrop(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y,
                                   uint8_t kind) {
  // Asked first because AddItem throws when every slot is taken.
  if (FreeSlot() < 0) return false;
  AddItem(itemId, amount, x, y, kind).state = kOwnDropPending;
  return true;
}

bool Twb_GdItemManager::MarkPickingUp(Twb_GdItem& item) {
  // Refusing a waiting item keeps its piece from being added to the bags twice.
  if (item.state != kPlain) return false;
  item.state = kOwnPickUpPending;
  if (wb_Role1) wb_Role1->AddPickedUpItem(item.itemId, item.amount, item.kind);
  return true;
}

void Twb_GdItemManager::RemoveOwnDrop(uint16_t itemId, uint16_t amount, uint8_t kind) {
  for (int32_t slot = 0; slot < count_; ++slot) {
    const auto& item = slots_[size_t(slot)];
    // The place is not compared, so among equal waiting drops the lowest slot goes and the others
    // keep waiting.
    if (item && item->state == kOwnDropPending && item->itemId == itemId &&
        item->amount == amount && item->kind == kind) {
      FreeItem(slot);
      return;
    }
  }
}

void Twb_GdItemManager::Clear() {
  for (int32_t slot = 0; slot < count_; ++slot) {
    auto& item = slots_[size_t(slot)];
    if (!item) continue;
    // Settled before the reset, since the role needs the item's values.
    if (wb_Role1 && item->state == kOwnPickUpPending) {
      wb_Role1->SettlePickUp(item->itemId, item->amount, item->kind, false);
    } else if (wb_Role1 && item->state == kOwnDropPending) {
      wb_Role1->SettleDrop(item->itemId, item->amount, item->kind, false);
    }
    item.reset();
  }
  count_ = 0;
  firstFree_ = 0;
}

void Twb_GdItemManager::PlaceDrop(int32_t ownerId, uint16_t itemId, uint16_t amount, uint8_t kind,
                                  uint16_t x, uint16_t y) {
  const bool own = wb_Role1 && ownerId == wb_Role1->roleId;
  // Only an own drop can match a waiting one; if none matches, it is added below like anyone
  // else's.
  const int32_t waiting = own ? Find(itemId, amount, kind, x, y, kOwnDropPending) : -1;
  if (waiting >= 0) {
    slots_[size_t(waiting)]->state = kPlain;
    return;
  }
  if (FreeSlot() >= 0) AddItem(itemId, amount, x, y, kind);
}

bool Twb_GdItemManager::RemovePickedUp(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x,
                                       uint16_t y) {
  const int32_t slot = Find(itemId, amount, kind, x, y, kOwnPickUpPending);
  if (slot < 0) return false;
  FreeItem(slot);
  return true;
}

void Twb_GdItemManager::ReleasePickUp(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x,
                                      uint16_t y) {
  const int32_t slot = Find(itemId, amount, kind, x, y, kOwnPickUpPending);
  if (slot >= 0) slots_[size_t(slot)]->state = kPlain;
}

void Twb_GdItemManager::RemoveTaken(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x,
                                    uint16_t y) {
  // The shower is tried only when nothing on the ground matched, so one report never removes two
  // items.
  if (!RemoveFromGround(itemId, amount, kind, x, y) && GushItemManager) {
    GushItemManager->RemoveItem(itemId, amount, x, y, kind);
  }
}

void Twb_GdItemManager::RemoveGone(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x,
                                   uint16_t y) {
  RemoveFromGround(itemId, amount, kind, x, y);
}

int32_t Twb_GdItemManager::Find(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x,
                                uint16_t y, uint8_t state) const {
  for (int32_t slot = 0; slot < count_; ++slot) {
    const auto& item = slots_[size_t(slot)];
    if (item && item->state == state && item->itemId == itemId && item->amount == amount &&
        item->kind == kind && item->x == x && item->y == y) {
      return slot;
    }
  }
  return -1;
}

bool Twb_GdItemManager::RemoveFromGround(uint16_t itemId, uint16_t amount, uint8_t kind,
                                         uint16_t x, uint16_t y) {
  // The plain item is tried first, so when two equal items share a place the own pick-up keeps
  // waiting for its answer.
  int32_t slot = Find(itemId, amount, kind, x, y, kPlain);
  if (slot < 0) {
    slot = Find(itemId, amount, kind, x, y, kOwnPickUpPending);
    if (slot < 0) return false;
    if (wb_Role1) wb_Role1->SettlePickUp(itemId, amount, kind, false);
  }
  FreeItem(slot);
  return true;
}

void Twb_GdItemManager::FreeItem(int32_t slot) {
  slots_[size_t(slot)].reset();
  // Keeps every slot below firstFree_ full: with firstFree_ at 7, freeing slot 3 lowers it to 3,
  // and freeing slot 9 leaves it.
  firstFree_ = std::min(firstFree_, slot);
}

int32_t Twb_GdItemManager::FreeSlot() const {
  int32_t slot = firstFree_;
  while (slot < count_ && slots_[size_t(slot)]) ++slot;
  // Without a gap the loop ends at count_, which is the next unused slot unless it has reached
  // kSlots.
  return slot < kSlots ? slot : -1;
}
