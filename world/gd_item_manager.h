// The items lying on the ground of the map, in the ground-item manager's 10,000 slots.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"

class Twb_GdItem {
 public:
  uint16_t itemId = 0;
  uint16_t amount = 0;
  uint16_t x = 0, y = 0;  // map pixels
  uint8_t kind = 0;
  uint8_t state = 0;
};

class Twb_GdItemManager {
 public:
  static constexpr uint8_t kOwnDropPending = 16;
  static constexpr int32_t kSlots = 10000;

  // A new ground item in state 0, in the first empty slot or else the next unused one;
  // RangeError when all 10,000 are taken.
  Twb_GdItem& AddItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y, uint8_t kind);

  // Frees the first of the own drops waiting for the server (state 16) with this item, value
  // and variant; nothing when there is none.
  void RemoveOwnDrop(uint16_t itemId, uint16_t amount, uint8_t kind);

  int32_t Count() const { return count_; }  // slots 0 .. Count - 1 have been used
  const Twb_GdItem* Slot(int32_t index) const { return slots_.at(size_t(index)).get(); }

 private:
  std::array<std::unique_ptr<Twb_GdItem>, kSlots> slots_;
  int32_t count_ = 0;
};

inline Global<Twb_GdItemManager> GdItemManager;
