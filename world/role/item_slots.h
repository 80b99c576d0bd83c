// The pieces the own role keeps: a bag slot, a worn piece and an entry of the portable bag, with
// the state bits of a slot.
#pragma once

#include <cstdint>

// One slot of a bag.
struct ItemSlot {
  uint16_t id = 0;  // 0 = empty
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t slotFlag = 0;  // 1 once a piece was written into the slot
  uint8_t state = 0;     // bits 0-6 the piece's state, bit 7 the store mark
  int32_t extra = 0;     // the store price while the mark is set
};

// A worn piece; pending is 18 while its put-on request is unanswered.
struct EquipSlot {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t pending = 0;
};

// An entry of the portable bag.
struct PocketEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t state = 0;
  uint8_t sourceBag = 0;
};

// The state bits of a slot's state byte, without the store mark.
inline uint8_t StateBits(const ItemSlot& slot) {
  return slot.state & 0x7F;
}
