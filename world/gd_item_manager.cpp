#include "world/gd_item_manager.h"

#include "base/errors.h"

Twb_GdItem& Twb_GdItemManager::AddItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y,
                                       uint8_t kind) {
  int32_t slot = 0;
  while (slot < count_ && slots_[size_t(slot)]) ++slot;
  if (slot == count_) {
    if (count_ == kSlots) throw RangeError("Twb_GdItemManager.AddItem: no free slot");
    ++count_;
  }
  auto& item = slots_[size_t(slot)];
  item = std::make_unique<Twb_GdItem>(Twb_GdItem{itemId, amount, x, y, kind, 0});
  return *item;
}

void Twb_GdItemManager::RemoveOwnDrop(uint16_t itemId, uint16_t amount, uint8_t kind) {
  for (int32_t slot = 0; slot < count_; ++slot) {
    const auto& item = slots_[size_t(slot)];
    if (item && item->state == kOwnDropPending && item->itemId == itemId &&
        item->amount == amount && item->kind == kind) {
      slots_[size_t(slot)].reset();
      return;
    }
  }
}
