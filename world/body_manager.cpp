/*
 * Keeps the relics in a fixed array, where count_ marks how far slots have been used and used_
 * counts the filled ones. Removing a body empties its slot without moving the others or lowering
 * count_, and adding fills the gaps first. Scans therefore run to count_ and must skip empty
 * slots.
 */
#include "world/body_manager.h"

#include "base/errors.h"
#include "net/game_link.h"
#include "world/own_role.h"
#include "world/player_manager.h"

namespace {

// Runs once, when the body is added, so an owner who enters the player list later doesn't change
// the caption.
std::string BodyCaption(int32_t ownerId) {
  if (ownerId == 0) return "无名遗物";
  const Twb_Player* owner =
      PlayerManager ? PlayerManager->GetPlayer(PlayerManager->GetIndexById(ownerId)) : nullptr;
  return owner ? GetPlayerName(*owner) + "的遗物" : "某人的遗物";
}

}  // namespace

void Twb_BodyManager::Clear() {
  for (int32_t slot = 0; slot < count_; ++slot) slots_[size_t(slot)].reset();
  count_ = 0;
  used_ = 0;
}

Twb_Body& Twb_BodyManager::AddBody(int32_t ownerId, uint16_t itemId, uint16_t value, uint16_t x,
                                   uint16_t y) {
  int32_t slot = 0;
  while (slot < count_ && slots_[size_t(slot)]) ++slot;
  // The scan stops at count_, so slot reaches kSlots only when all slots are filled. With count_ 3
  // and slot 1 empty, slot 1 is taken and count_ stays 3; without a gap, slot 3 is taken and
  // count_ becomes 4.
  if (slot == kSlots) throw RangeError("Twb_BodyManager.AddBody: no free slot");
  if (slot == count_) ++count_;
  ++used_;
  auto& body = slots_[size_t(slot)];
  body =
      std::make_unique<Twb_Body>(Twb_Body{ownerId, itemId, value, x, y, 0, BodyCaption(ownerId)});
  return *body;
}

void Twb_BodyManager::RemoveBodyAt(uint16_t itemId, uint16_t value, uint16_t x, uint16_t y) {
  int32_t slot = Find(itemId, value, x, y, 0);
  // A body marked pending is taken only when no unmarked one matches in item, value and place.
  if (slot < 0) slot = Find(itemId, value, x, y, 1);
  if (slot < 0) return;
  slots_[size_t(slot)].reset();
  --used_;
}

void Twb_BodyManager::PickUpRefused(uint16_t itemId, uint16_t value) {
  for (int32_t slot = 0; slot < count_; ++slot) {
    Twb_Body* body = slots_[size_t(slot)].get();
    if (!body || body->itemId != itemId || body->value != value) continue;
    body->pending = 0;
    const bool own = wb_Role1 && body->ownerId == wb_Role1->roleId;
    Link().AddNotice(own ? "负重不足无法捡取" : "你无权捡取此遗物", 0);
    return;
  }
}

int32_t Twb_BodyManager::Find(uint16_t itemId, uint16_t value, uint16_t x, uint16_t y,
                              uint8_t pending) const {
  for (int32_t slot = 0; slot < count_; ++slot) {
    const Twb_Body* body = slots_[size_t(slot)].get();
    if (body && body->pending == pending && body->itemId == itemId && body->value == value &&
        body->x == x && body->y == y) {
      return slot;
    }
  }
  return -1;
}
