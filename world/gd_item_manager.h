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
  static constexpr uint8_t kPlain = 0;
  static constexpr uint8_t kOwnPickUpPending = 1;
  static constexpr uint8_t kOwnDropPending = 16;
  static constexpr int32_t kSlots = 10000;

  // A new ground item in state 0, in the first empty slot or else the next unused one;
  // RangeError when all 10,000 are taken.
  Twb_GdItem& AddItem(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y, uint8_t kind);

  // The own drop waiting for the server (state 16); false, with nothing added, when every slot
  // is taken.
  bool AddOwnDrop(uint16_t itemId, uint16_t amount, uint16_t x, uint16_t y, uint8_t kind);
  // A plain ground item becomes the own pick-up (state 1) and its piece waits in the bags
  // (state 3); false for an item in another state.
  bool MarkPickingUp(Twb_GdItem& item);

  // Frees the first of the own drops waiting for the server (state 16) with this item, value
  // and variant; nothing when there is none.
  void RemoveOwnDrop(uint16_t itemId, uint16_t amount, uint8_t kind);

  // Frees every ground item; the own pick-ups and drops still waiting are settled as refused.
  void Clear();
  // A drop the server reports: the own role's waiting drop at that place becomes plain, any
  // other drop a new plain item (none when every slot is taken).
  void PlaceDrop(int32_t ownerId, uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x,
                 uint16_t y);
  // Frees the own pick-up at that place; false when there is none.
  bool RemovePickedUp(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x, uint16_t y);
  // The own pick-up at that place lies plain on the ground again.
  void ReleasePickUp(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x, uint16_t y);
  // Someone else took the item: the plain one at that place goes, else the own pick-up there
  // (settled as refused); when neither lies there, the item was caught still in the air.
  void RemoveTaken(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x, uint16_t y);
  // As RemoveTaken, without the shower when nothing lies there.
  void RemoveGone(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x, uint16_t y);

  int32_t Count() const { return count_; }  // slots 0 .. Count - 1 have been used
  const Twb_GdItem* Slot(int32_t index) const { return slots_.at(size_t(index)).get(); }

 private:
  // The first empty slot, else the next unused one; -1 when all are taken.
  int32_t FreeSlot() const;
  void FreeItem(int32_t slot);
  // The slot of the item with these values, place and state; -1 when none.
  int32_t Find(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x, uint16_t y,
               uint8_t state) const;
  // Removes the plain item, else the own pick-up; false when neither lies there.
  bool RemoveFromGround(uint16_t itemId, uint16_t amount, uint8_t kind, uint16_t x, uint16_t y);

  std::array<std::unique_ptr<Twb_GdItem>, kSlots> slots_;
  int32_t count_ = 0;
  // No slot below this one is empty: a list of thousands is added without rescanning.
  int32_t firstFree_ = 0;
};

inline Global<Twb_GdItemManager> GdItemManager;
