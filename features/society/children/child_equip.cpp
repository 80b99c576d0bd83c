// The own child's equipment slots, the worn pieces every child shows, and the medicines the own
// child hands its parent in battle.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/item_table.h"
#include "features/society/children/child_manager.h"
#include "net/msg_fields.h"
#include "net/requests_mail.h"

namespace {

constexpr uint8_t kFeedCommand = 27;

// Slots 1, 3 and 6 show on the body as worn pieces 1, 2 and 3.
int32_t WornIndexOfSlot(uint8_t slot) {
  return slot == 1 ? 0 : slot == 3 ? 1 : slot == 6 ? 2 : -1;
}

bool IsEquipmentSlot(uint8_t slot) {
  return slot >= 1 && slot <= 9;
}

// The medicines used, grouped as they are sent.
struct FedMedicine {
  uint16_t id = 0, value = 0;
  uint8_t kind = 0;
  int32_t count = 0;
};

}  // namespace

void TVorn_ChildManager::SetWear(int32_t childId, uint16_t item, uint8_t slot, uint8_t kind,
                                 uint16_t value) {
  const int32_t worn = WornIndexOfSlot(slot);
  TVorn_ChildMan* child = GetChild(IndexOfChild(childId));
  if (worn >= 0 && child) child->Wear[size_t(worn)] = {item, value, kind};
}

void TVorn_ChildManager::Equip(int32_t childId, uint16_t item, uint8_t slot, uint8_t kind,
                               uint16_t value) {
  SetWear(childId, item, slot, kind, value);
  if (!IsEquipmentSlot(slot)) return;
  ChildPiece& piece = Equipment[slot];
  const ChildPiece old = piece;
  // The old piece goes back first; in a full bag it takes the entry the new one leaves.
  const bool back = old.item == 0 || AddItem(old.item, old.value, old.kind);
  piece = {item, value, kind};
  FindChildItem(3, item, value, kind);
  if (!back) AddItem(old.item, old.value, old.kind);
}

void TVorn_ChildManager::Unequip(int32_t childId, uint16_t item, uint8_t slot, uint8_t kind,
                                 uint16_t value) {
  SetWear(childId, 0, slot, 0, 0);
  AddItem(item, value, kind);
  if (IsEquipmentSlot(slot)) Equipment[slot] = {};
}

bool TVorn_ChildManager::FeedOwner(int32_t code, int32_t current, int32_t limit) {
  int64_t total = 0;
  int32_t chosen = 0;
  std::vector<FedMedicine> fed;
  for (ChildBagEntry& entry : Bags[2]) {
    uint16_t index = 0;
    const ItemDef& def = GetItemDef(entry.item, index);
    if (entry.item == 0 || index == 0) continue;
    if (def.AttrCode(1) == code) {
      total += def.AttrValue(1);
    } else if (def.AttrCode(2) == code) {
      total += def.AttrValue(2);
    } else {
      continue;
    }
    if (current + total > limit) {
      // The first medicine goes even when it alone passes the limit; a later one never does.
      if (chosen == 0) {
        fed.push_back({entry.item, entry.value, entry.kind, 1});
        entry = {};
      }
      break;
    }
    ++chosen;
    auto group = std::find_if(fed.begin(), fed.end(),
                              [&](const FedMedicine& m) { return m.id == entry.item; });
    if (group != fed.end() && group->kind == entry.kind) {
      ++group->count;
    } else {
      fed.push_back({entry.item, entry.value, entry.kind, 1});
    }
    entry = {};
  }
  MailRequests* sender = MailSender();
  for (const FedMedicine& m : fed) {
    const std::string record = MsgPackWord(m.id) + MsgPackWord(m.value) + char(m.kind);
    for (int32_t i = 0; i < m.count && sender; ++i) sender->SendChildCommand(kFeedCommand, record);
  }
  return !fed.empty();
}
