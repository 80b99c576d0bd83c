// The piece item use works on and what a family of items answers when it takes the press.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "windows/items/use/item_use_families.h"

// What an item-use family's handler did. kNotHeld: the family is not one of its own; kDone: the
// press is used; kGoOn: the dispatch goes on with its general checks (for switch 5: the kind
// fallback).
enum class FamilyAnswer : uint8_t { kNotHeld, kDone, kGoOn };

// The piece a right press uses: the inventory page (bag 1..4) and slot, and the piece's fields
// (the state without the role's bit 7).
struct UsePiece {
  int32_t bag = 0;
  int32_t slot = 0;
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t count = 0;
  uint8_t state = 0;
  // The quick slot 0..7 the shortcut bar used it from; -1 from the inventory.
  int32_t quickSlot = -1;
};
