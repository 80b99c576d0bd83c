/*
 * Stores the ground items in reusable slots and finds them again by id, value, kind, place and
 * state, because callers seldom know a slot number. AddItem fills holes before it raises Used,
 * while FreeItem, ShrinkUsed and the callers that lower Count keep the slot bookkeeping in step.
 * State decides which lookup can match an item: MarkPickUp turns a lying one into one asked for,
 * and ConfirmPickUp, RefusePickUp or a removal ends that. When an asked-for item goes to somebody
 * else, the own role's reservation is given up before the item is freed.
 */
#include "world/men/managers/gd_item_manager.h"

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "net/msg_sender.h"
#include "net/requests_trade.h"
#include "ui/ports/housing_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/gush_item.h"
#include "world/scene/map/ground_icons.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint8_t kStallViewCommand = 47;

// Without an own role no id matches, so AddDropped then adds a new item and OpenStall goes on to
// send.
bool IsOwnRoleId(int32_t id) {
  return wb_Role1 && id == wb_Role1->roleId;
}

// Both margins reach equally far past an 800 by 540 area: -14 and 800 + 14 across, -14 and 540 +
// 14 down.
constexpr GroundArea kNormalMapItemMargins{-14, -14, 814, 554};
constexpr GroundArea kSceneMapItemMargins{-18, -18, 818, 558};

}  // namespace

Twb_GroundItem* Twb_GdItemManager::AddItem(uint16_t itemId, uint16_t value, uint8_t kind,
                                           uint16_t y, uint16_t x) {
  // Count below Used means there is a hole, and the scan for it starts at firstFree_. With Used 5,
  // Count 4 and slot 2 empty, the item goes into slot 2 and firstFree_ becomes 3; the next item
  // finds Count equal to Used and takes slot 5.
  int32_t slot = Count < Used ? firstFree_ : Used;
  while (slot < Used && Items[size_t(slot)]) ++slot;
  if (slot >= kSlots) return nullptr;
  if (slot == Used) ++Used;
  firstFree_ = slot + 1;
  auto& item = Items[size_t(slot)];
  item = std::make_unique<Twb_GroundItem>();
  item->ItemId = itemId;
  item->Value = value;
  item->Kind = kind;
  item->X = x;
  item->Y = y;
  ++Count;
  return item.get();
}

Twb_GroundItem* Twb_GdItemManager::AddItemEx(uint16_t itemId, uint16_t value, uint8_t state,
                                             int32_t owner, uint8_t kind, uint16_t y, uint16_t x) {
  Twb_GroundItem* item = AddItem(itemId, value, kind, y, x);
  if (!item) return nullptr;
  // The state argument is ignored for an own drop, and Owner keeps its default 0.
  if (owner == -1) {
    item->State = Twb_GroundItem::kOwnDropWaiting;
  } else {
    item->State = state;
    item->Owner = owner;
  }
  return item;
}

void Twb_GdItemManager::AddDropped(int32_t characterId, uint16_t itemId, uint8_t kind, uint16_t y,
                                   uint16_t x, uint16_t value) {
  // The own drop is already on the ground in the waiting state, so it is turned into a lying item
  // in place; adding another would show it twice.
  if (IsOwnRoleId(characterId)) {
    const int32_t waiting = FindItem(itemId, value, Twb_GroundItem::kOwnDropWaiting, kind, y, x);
    if (waiting >= 0) {
      Items[size_t(waiting)]->State = Twb_GroundItem::kLying;
      return;
    }
  }
  AddItem(itemId, value, kind, y, x);
}

int32_t Twb_GdItemManager::FindItem(uint16_t itemId, uint16_t value, uint8_t state, uint8_t kind,
                                    uint16_t y, uint16_t x) const {
  for (int32_t slot = 0; slot < Used; ++slot) {
    const Twb_GroundItem* item = Items[size_t(slot)].get();
    if (item && item->ItemId == itemId && item->Value == value && item->Kind == kind &&
        item->X == x && item->Y == y && item->State == state) {
      return slot;
    }
  }
  return -1;
}

int32_t Twb_GdItemManager::FindStallItem(int32_t owner, int32_t n) const {
  for (int32_t slot = 0; slot < Used; ++slot) {
    const Twb_GroundItem* item = Items[size_t(slot)].get();
    // For n = 3 the goods are in state 23.
    if (item && item->Owner == owner && item->State == Twb_GroundItem::kStallBase + n) return slot;
  }
  return -1;
}

int32_t Twb_GdItemManager::IndexOf(const Twb_GroundItem* item) const {
  if (!item) return -1;
  for (int32_t slot = 0; slot < Used; ++slot) {
    // Only addresses are compared, so the pointer is never read through.
    if (Items[size_t(slot)].get() == item) return slot;
  }
  return -1;
}

void Twb_GdItemManager::FreeItem(int32_t slot) {
  auto& item = Items[size_t(slot)];
  // Runs before the reset, while the pointer still refers to a living item.
  LetGoOfFreedObject(item.get());
  item.reset();
  firstFree_ = std::min(firstFree_, slot);
}

void Twb_GdItemManager::ShrinkUsed() {
  while (Used > 0 && !Items[size_t(Used - 1)]) --Used;
  firstFree_ = std::min(firstFree_, Used);
}

void Twb_GdItemManager::RemoveAt(int32_t slot) {
  // Takes the -1 of a failed lookup, so callers can pass a search result straight in.
  if (slot < 0 || slot >= Used || !Items[size_t(slot)]) return;
  FreeItem(slot);
  --Count;
  ShrinkUsed();
}

void Twb_GdItemManager::RemoveById(int32_t owner, int32_t n) {
  if (n != -1) {
    RemoveAt(FindStallItem(owner, n));
    return;
  }
  for (int32_t slot = 0; slot < Used; ++slot) {
    const Twb_GroundItem* item = Items[size_t(slot)].get();
    // Any state matches here. AddItem leaves Owner at 0, so an owner of 0 would match ordinary
    // items too.
    if (!item || item->Owner != owner) continue;
    FreeItem(slot);
    --Count;
  }
  ShrinkUsed();
}

void Twb_GdItemManager::RemoveOwnDrop(uint16_t itemId, uint16_t value, uint8_t kind) {
  for (int32_t slot = 0; slot < Used; ++slot) {
    const Twb_GroundItem* item = Items[size_t(slot)].get();
    if (item && item->State == Twb_GroundItem::kOwnDropWaiting && item->ItemId == itemId &&
        item->Value == value && item->Kind == kind) {
      // Used may keep an empty slot at its end here; Count is then below Used, and AddItem finds
      // the slot again through firstFree_.
      FreeItem(slot);
      --Count;
      return;
    }
  }
}

void Twb_GdItemManager::GiveUpReservation(const Twb_GroundItem& item) {
  if (wb_Role1) wb_Role1->SettlePickUp(item.ItemId, item.Value, item.Kind, false);
}

void Twb_GdItemManager::ClearForList() {
  const bool keepStalls = Reach<HousingPort>().PlacedObjectsLoaded();
  for (int32_t slot = 0; slot < Used; ++slot) {
    const Twb_GroundItem* item = Items[size_t(slot)].get();
    // Stall goods, from state 21 up, stay only if the placed objects are loaded; otherwise they go
    // with the rest.
    if (!item || (keepStalls && item->State > Twb_GroundItem::kStallBase)) continue;
    if (item->State == Twb_GroundItem::kPickUpAsked) {
      GiveUpReservation(*item);
    } else if (item->State == Twb_GroundItem::kOwnDropWaiting && wb_Role1) {
      wb_Role1->SettleDrop(item->ItemId, item->Value, item->Kind, false);
    }
    FreeItem(slot);
    --Count;
  }
  ShrinkUsed();
}

void Twb_GdItemManager::MarkPickUp(Twb_GroundItem& item) {
  // Only a lying item passes, so asking twice cannot reserve two bag places.
  if (item.State != Twb_GroundItem::kLying) return;
  item.State = Twb_GroundItem::kPickUpAsked;
  if (wb_Role1) wb_Role1->AddPickedUpItem(item.ItemId, item.Value, item.Kind);
}

void Twb_GdItemManager::RemoveReported(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y,
                                       uint16_t x) {
  // A lying twin is preferred: if two equal items share a spot and one is asked for, the other
  // goes first and the reservation stands.
  int32_t slot = FindItem(itemId, value, Twb_GroundItem::kLying, kind, y, x);
  if (slot < 0) {
    slot = FindItem(itemId, value, Twb_GroundItem::kPickUpAsked, kind, y, x);
    if (slot < 0) {
      // Not on the ground yet: caught while still in the air.
      if (GushItemManager) GushItemManager->RemoveItem(itemId, value, x, y, kind);
      return;
    }
    // Reads the item, so it has to come before RemoveAt frees it.
    GiveUpReservation(*Items[size_t(slot)]);
  }
  RemoveAt(slot);
}

void Twb_GdItemManager::RemovePicked(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y,
                                     uint16_t x) {
  int32_t slot = FindItem(itemId, value, Twb_GroundItem::kLying, kind, y, x);
  if (slot < 0) {
    slot = FindItem(itemId, value, Twb_GroundItem::kPickUpAsked, kind, y, x);
    if (slot < 0) return;
    GiveUpReservation(*Items[size_t(slot)]);
  }
  RemoveAt(slot);
}

bool Twb_GdItemManager::ConfirmPickUp(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y,
                                      uint16_t x) {
  const int32_t slot = FindItem(itemId, value, Twb_GroundItem::kPickUpAsked, kind, y, x);
  if (slot < 0) return false;
  // The reservation is not given up here, unlike in RemovePicked, because this pick-up was
  // granted.
  RemoveAt(slot);
  return true;
}

void Twb_GdItemManager::RefusePickUp(uint16_t itemId, uint16_t value, uint8_t kind, uint16_t y,
                                     uint16_t x) {
  const int32_t slot = FindItem(itemId, value, Twb_GroundItem::kPickUpAsked, kind, y, x);
  // The item is drawn again and can be asked for anew; the role's reservation is not touched here.
  if (slot >= 0) Items[size_t(slot)]->State = Twb_GroundItem::kLying;
}

void Twb_GdItemManager::CollectDrawItems(int32_t viewX, int32_t viewY) {
  GroundArea area;
  // With the view at (1000, 500) on a normal map the area runs from x 986 to 1814 and from y 486
  // to 1054.
  if (!GroundViewArea(viewX, viewY, kNormalMapItemMargins, kSceneMapItemMargins, area)) return;
  for (int32_t slot = 0; slot < Used; ++slot) {
    Twb_GroundItem* item = Items[size_t(slot)].get();
    if (item && item->State != Twb_GroundItem::kPickUpAsked && area.Holds(item->X, item->Y))
      MapCtrl->AddDrawItem(item, 0, item->X, item->Y);
  }
}

void Twb_GdItemManager::OpenStall(int32_t owner, int32_t n) {
  if (IsOwnRoleId(owner)) return;
  if (wb_Role1) {
    wb_Role1->viewedStallOwner = owner;
    wb_Role1->viewedStallSlot = uint8_t(n);
  }
  std::string body = Twb_MsgSender::IntBytes(owner);
  body += char(uint8_t(n));
  if (MsgSender) TradeSender()->SendStallCommand(kStallViewCommand, body);
}
