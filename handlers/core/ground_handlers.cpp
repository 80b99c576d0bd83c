/*
 * Decodes fixed-size records about ground items and bodies and hands them to two managers,
 * GdItemManager for items and BodyManager for bodies. The two list handlers clear a manager before
 * refilling it, while the others change single entries. Where one message can carry both kinds,
 * the value field picks the manager. Confirmed drops and pick-ups of the own role are also settled
 * on wb_Role1, and for a few items a bonus counter moves by 100. The managers and the role may be
 * absent, so each is tested before use.
 */
#include "handlers/core/ground_handlers.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/errors.h"
#include "base/globals.h"
#include "handlers/core/payload_fields.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/managers/body_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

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
  // A drop record is a four-byte owner id followed by a ground record, so 4 + 9 gives its 13
  // bytes. The item id therefore sits at byte 4, the variant at 8, x at 9 and y at 11.
  return {IdAt(record, 0), ReadGroundRecord(record.substr(4))};
}

bool IsOwnId(int32_t id) {
  // While no own role exists no id counts as own, which also lets callers use wb_Role1 unchecked
  // after a true result.
  return wb_Role1 && id == wb_Role1->roleId;
}

bool IsBonusItem(uint16_t itemId) {
  for (uint16_t bonus : kBonusItems) {
    if (bonus == itemId) return true;
  }
  return false;
}

// The relic records [owner:4][item:2][value:2][x:2][y:2] with an item, each to `add`.
template <typename Add>
void AddBodiesOf(std::string_view payload, Add add) {
  ForEachRecord(payload, kBodyRecordSize, [&add](std::string_view record) {
    const int32_t owner = IdAt(record, 0);
    const uint16_t itemId = U16At(record, 4);
    if (itemId != 0 && BodyManager) {
      // The record holds value, x, y, but the callback takes y, x, value. All three are uint16_t,
      // so a swapped pair would still compile.
      add(*BodyManager, owner, itemId, U16At(record, 10), U16At(record, 8), U16At(record, 6));
    }
  });
}

}  // namespace

void HandleGroundItemList(const std::string& payload) {
  if (!GdItemManager) return;
  // The message replaces the ground's contents, so the old entries go first; an empty payload
  // leaves just the cleared state.
  GdItemManager->ClearForList();
  ForEachRecord(payload, kGroundRecordSize, [](std::string_view record) {
    const GroundRecord item = ReadGroundRecord(record);
    // The rest of a list longer than the ground's slots is dropped with the message.
    if (item.itemId != 0 &&
        !GdItemManager->AddItem(item.itemId, item.value, item.variant, item.y, item.x)) {
      throw RangeError("message 61: every ground-item slot is in use");
    }
  });
}

void HandleBodyList(const std::string& payload) {
  if (BodyManager) BodyManager->Clear();
  AddBodiesOf(payload,
              [](Twb_BodyManager& bodies, int32_t owner, uint16_t itemId, uint16_t y, uint16_t x,
                 uint16_t value) { bodies.AddFromList(owner, itemId, y, x, value); });
}

void HandleBodyAdd(const std::string& payload) {
  AddBodiesOf(payload, [](Twb_BodyManager& bodies, int32_t owner, uint16_t itemId, uint16_t y,
                          uint16_t x, uint16_t value) { bodies.Add(owner, itemId, y, x, value); });
}

void HandleGroundDrop(const std::string& payload) {
  ForEachRecord(payload, kDropRecordSize, [](std::string_view record) {
    const DropRecord drop = ReadDropRecord(record);
    const GroundRecord& item = drop.item;
    // This return leaves the lambda for one record only; the records after it are still handled.
    if (item.itemId == 0) return;
    // A body ends here even when the own role dropped it, so SettleDrop and the bonus counter see
    // ground items only.
    if (item.value == kBodyValue) {
      if (BodyManager) BodyManager->Add(drop.ownerId, item.itemId, item.y, item.x, item.value);
      return;
    }
    if (GdItemManager) {
      GdItemManager->AddDropped(drop.ownerId, item.itemId, item.variant, item.y, item.x,
                                item.value);
    }
    // Another role's drop only has to appear on the ground; wb_Role1 and the bonus counter concern
    // the own role alone.
    if (!IsOwnId(drop.ownerId)) return;
    wb_Role1->SettleDrop(item.itemId, item.value, item.variant, true);
    if (IsBonusItem(item.itemId) && wb_Role1->HasItem(item.itemId, 1, 1)) {
      Reach<SkillsPort>().AddItemBonus(item.itemId, -kItemBonus);
    }
  });
}

void HandleGroundItemUpdate(const std::string& payload) {
  ForEachRecord(payload, kGroundRecordSize, [](std::string_view record) {
    const GroundRecord item = ReadGroundRecord(record);
    if (item.itemId == 0) return;
    // Any odd value means a body here, not just kBodyValue: 1 and 3 go to BodyManager, 0 and 2 to
    // GdItemManager.
    if (item.value % 2 == 1) {
      if (BodyManager) BodyManager->RemoveReported(item.itemId, item.value, item.y, item.x);
    } else if (GdItemManager) {
      GdItemManager->RemoveReported(item.itemId, item.value, item.variant, item.y, item.x);
    }
  });
}

void HandleGroundItemAdd(const std::string& payload) {
  const GroundRecord item = ReadGroundRecord(Slice(payload, 0, kGroundRecordSize));
  // The confirmation must match a waiting pick-up. If it doesn't, or there is no manager, the
  // throw comes before the role or the bonus counter has changed.
  if (!GdItemManager ||
      !GdItemManager->ConfirmPickUp(item.itemId, item.value, item.variant, item.y, item.x)) {
    throw RangeError("message 16: no own pick-up waits at that place");
  }
  if (!wb_Role1) return;
  wb_Role1->SettlePickUp(item.itemId, item.value, item.variant, true);
  if (IsBonusItem(item.itemId) && wb_Role1->HasItem(item.itemId, 1, 2)) {
    Reach<SkillsPort>().AddItemBonus(item.itemId, kItemBonus);
  }
}

void HandleGroundItemChange(const std::string& payload) {
  const GroundRecord item = ReadGroundRecord(Slice(payload, 0, kGroundRecordSize));
  // A refused pick-up is taken back on the ground and on the role, and each half runs even if the
  // other's object is absent.
  if (GdItemManager) {
    GdItemManager->RefusePickUp(item.itemId, item.value, item.variant, item.y, item.x);
  }
  if (wb_Role1) wb_Role1->RemovePickedUpItem(item.itemId, item.value, item.variant);
}

void HandleGroundItemRemove(const std::string& payload) {
  const DropRecord drop = ReadDropRecord(Slice(payload, 0, kDropRecordSize));
  const GroundRecord& item = drop.item;
  // The owner id is passed on for a body only; a ground item is described by its item, value,
  // variant and place.
  if (item.value == kBodyValue) {
    if (BodyManager) BodyManager->RemoveGone(drop.ownerId, item.itemId, item.y, item.x, item.value);
  } else if (GdItemManager) {
    GdItemManager->RemovePicked(item.itemId, item.value, item.variant, item.y, item.x);
  }
}

void HandleBodyPickUpRefused(const std::string& payload) {
  // This message carries no place or owner, so the manager gets just the item and value.
  const uint16_t itemId = U16At(payload, 0), value = U16At(payload, 2);
  if (BodyManager) BodyManager->PickUpRefused(itemId, value);
}

void HandleLootPermission(const std::string& payload) {
  const int32_t playerId = IdAt(payload, 0);
  const uint8_t kind = ByteAt(payload, 4);
  const Twb_Player* player =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(playerId)) : nullptr;
  // The notice needs the player's name, so without a player record nothing is shown.
  if (!player) return;
  if (kind == kLootGranted) {
    Reach<ChatPort>().AddNotice(GetPlayerName(*player) + "授权你捡取他遗物上的物品", 0);
  } else if (kind == kLootWithdrawn) {
    Reach<ChatPort>().AddNotice(GetPlayerName(*player) + "取消授权你捡取他遗物上的物品", 0);
  }
}
