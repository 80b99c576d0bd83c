/*
 * Applies the server's news about things lying on the map to two stores, one for ground items and
 * one for bodies, and settles the own role's items when a drop or pick-up is its own. Each handler
 * cuts the payload into fixed-size records, and the item's value tells which store a drop or
 * removal belongs to. Lists clear their store before filling it, while the other messages change
 * single entries. A missing store is mostly skipped, but confirming a pick-up requires the ground
 * item store.
 */
#include "handlers/ground_handlers.h"

#include <string_view>

#include "base/errors.h"
#include "handlers/payload_fields.h"
#include "handlers/skill_object_link.h"
#include "net/game_link.h"
#include "world/body_manager.h"
#include "world/gd_item_manager.h"
#include "world/own_role.h"
#include "world/player_manager.h"

namespace {

constexpr size_t kGroundRecordSize = 9;  // [itemId:2][value:2][variant:1][x:2][y:2]
constexpr size_t kBodyRecordSize = 12;   // [ownerId:4][itemId:2][value:2][x:2][y:2]
constexpr size_t kDropRecordSize = 13;   // [ownerId:4][itemId:2][value:2][variant:1][x:2][y:2]
// A drop or removal of this value is a body, not a ground item.
constexpr uint16_t kBodyValue = 1;
// The items whose bonus counter holds 100 while the own role holds a piece.
constexpr uint16_t kBonusItems[] = {58396, 58397, 58398, 37147};
constexpr int32_t kItemBonus = 100;
constexpr uint8_t kLootGranted = 1, kLootWithdrawn = 2;

struct GroundRecord {
  uint16_t itemId, value;
  uint8_t variant;
  uint16_t x, y;
};

GroundRecord ReadGroundRecord(std::string_view record) {
  return {U16At(record, 0), U16At(record, 2), ByteAt(record, 4), U16At(record, 5),
          U16At(record, 7)};
}

struct DropRecord {
  int32_t ownerId;
  GroundRecord item;
};

DropRecord ReadDropRecord(std::string_view record) {
  // A drop is an owner id followed by a plain ground record, 4 + 9 = 13 bytes, so the ground
  // reader works on the remainder with its own offsets.
  return {IdAt(record, 0), ReadGroundRecord(record.substr(4))};
}

// Applies each whole record from the front; a record cut short fails after those before it.
template <typename Apply>
void ForEachRecord(std::string_view payload, size_t size, Apply apply) {
  // The step is the full record size, so 20 bytes of 9-byte records apply those at 0 and 9, then
  // Slice fails at 18. What the first two changed stays changed.
  for (size_t at = 0; at < payload.size(); at += size) apply(Slice(payload, at, size));
}

// False without an own role, so a true result also tells the caller that wb_Role1 can be used.
bool IsOwnId(int32_t id) { return wb_Role1 && id == wb_Role1->roleId; }

bool IsBonusItem(uint16_t itemId) {
  for (uint16_t bonus : kBonusItems) {
    if (bonus == itemId) return true;
  }
  return false;
}

// Shared by the full list and the single addition, which differ only in whether the store was
// cleared before. A record with item 0 is passed over and the records after it still count.
void AddBodiesOf(std::string_view payload) {
  ForEachRecord(payload, kBodyRecordSize, [](std::string_view record) {
    const int32_t owner = IdAt(record, 0);
    const uint16_t itemId = U16At(record, 4);
    if (itemId != 0 && BodyManager) {
      BodyManager->AddBody(owner, itemId, U16At(record, 6), U16At(record, 8), U16At(record, 10));
    }
  });
}

}  // namespace

void HandleGroundItemList(const std::string& payload) {
  if (!GdItemManager) return;
  // Cleared before any record is read: an empty payload therefore means an empty ground, and a
  // list cut short leaves only its leading whole records.
  GdItemManager->Clear();
  ForEachRecord(payload, kGroundRecordSize, [](std::string_view record) {
    const GroundRecord item = ReadGroundRecord(record);
    if (item.itemId != 0) {
      GdItemManager->AddItem(item.itemId, item.value, item.x, item.y, item.variant);
    }
  });
}

void HandleBodyList(const std::string& payload) {
  if (BodyManager) BodyManager->Clear();
  AddBodiesOf(payload);
}

void HandleBodyAdd(const std::string& payload) { AddBodiesOf(payload); }

// Places each dropped thing on the map for whoever dropped it, then takes it from the own role
// only if the owner id matches. Bodies return early and never touch the role's items or bonuses.
void HandleGroundDrop(const std::string& payload) {
  ForEachRecord(payload, kDropRecordSize, [](std::string_view record) {
    const DropRecord drop = ReadDropRecord(record);
    const GroundRecord& item = drop.item;
    if (item.itemId == 0) return;
    if (item.value == kBodyValue) {
      if (BodyManager) BodyManager->AddBody(drop.ownerId, item.itemId, item.value, item.x, item.y);
      return;
    }
    if (GdItemManager) {
      GdItemManager->PlaceDrop(drop.ownerId, item.itemId, item.value, item.variant, item.x, item.y);
    }
    if (!IsOwnId(drop.ownerId)) return;
    wb_Role1->SettleDrop(item.itemId, item.value, item.variant, true);
    // Checked after SettleDrop, so it sees what is left. The bonus goes only when fewer than one
    // piece remains; dropping one of two keeps it.
    if (IsBonusItem(item.itemId) && wb_Role1->HasItem(item.itemId, 1, 1)) {
      SkillObject().AddItemBonus(item.itemId, -kItemBonus);
    }
  });
}

void HandleGroundItemUpdate(const std::string& payload) {
  ForEachRecord(payload, kGroundRecordSize, [](std::string_view record) {
    const GroundRecord item = ReadGroundRecord(record);
    if (item.itemId == 0) return;
    if (item.value % 2 == 1) {
      if (BodyManager) BodyManager->RemoveBodyAt(item.itemId, item.value, item.x, item.y);
    } else if (GdItemManager) {
      GdItemManager->RemoveTaken(item.itemId, item.value, item.variant, item.x, item.y);
    }
  });
}

// Completes the own role's pick-up in two steps: the waiting ground entry must be found and
// removed first, and only then is the item settled with the role. Failing in between would
// otherwise give the role an item that no pick-up asked for.
void HandleGroundItemAdd(const std::string& payload) {
  const GroundRecord item = ReadGroundRecord(Slice(payload, 0, kGroundRecordSize));
  if (!GdItemManager ||
      !GdItemManager->RemovePickedUp(item.itemId, item.value, item.variant, item.x, item.y)) {
    throw RangeError("message 16: no own pick-up waits at that place");
  }
  if (!wb_Role1) return;
  wb_Role1->SettlePickUp(item.itemId, item.value, item.variant, true);
  // Also checked after settling: fewer than two pieces held means this was the first, which adds
  // 100. A second piece adds nothing, so the counter does not grow to 200.
  if (IsBonusItem(item.itemId) && wb_Role1->HasItem(item.itemId, 1, 2)) {
    SkillObject().AddItemBonus(item.itemId, kItemBonus);
  }
}

// Ends a pick-up without granting it: the ground entry is released and the picked-up piece is
// taken back from the role. The two halves are independent, so either works when the other object
// is absent.
void HandleGroundItemChange(const std::string& payload) {
  const GroundRecord item = ReadGroundRecord(Slice(payload, 0, kGroundRecordSize));
  if (GdItemManager) {
    GdItemManager->ReleasePickUp(item.itemId, item.value, item.variant, item.x, item.y);
  }
  if (wb_Role1) wb_Role1->RemovePickedUpItem(item.itemId, item.value, item.variant);
}

// Handles exactly one record and reads no further, unlike the drop message. The owner id is
// parsed, and so must be valid, but plays no part in the removal.
void HandleGroundItemRemove(const std::string& payload) {
  const DropRecord drop = ReadDropRecord(Slice(payload, 0, kDropRecordSize));
  const GroundRecord& item = drop.item;
  if (item.value == kBodyValue) {
    if (BodyManager) BodyManager->RemoveBodyAt(item.itemId, item.value, item.x, item.y);
  } else if (GdItemManager) {
    GdItemManager->RemoveGone(item.itemId, item.value, item.variant, item.x, item.y);
  }
}

void HandleBodyPickUpRefused(const std::string& payload) {
  const uint16_t itemId = U16At(payload, 0), value = U16At(payload, 2);
  if (BodyManager) BodyManager->PickUpRefused(itemId, value);
}

void HandleLootPermission(const std::string& payload) {
  const int32_t playerId = IdAt(payload, 0);
  const uint8_t kind = ByteAt(payload, 4);
  // The lookup goes from id to index to player. A player not known here gives no notice, since the
  // text needs the name.
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(playerId)) : nullptr;
  if (!player) return;
  if (kind == kLootGranted) {
    Link().AddNotice(GetPlayerName(*player) + "授权你捡取他遗物上的物品", 0);
  } else if (kind == kLootWithdrawn) {
    Link().AddNotice(GetPlayerName(*player) + "取消授权你捡取他遗物上的物品", 0);
  }
}
