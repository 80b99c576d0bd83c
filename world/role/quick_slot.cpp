/*
 * Keeps stored shortcut entries pointing at their bag piece when that piece changes its slot.
 */
#include "world/role/quick_slot.h"

#include <cstddef>

int32_t ShortcutStore::MoveShortcutRef(uint16_t id, uint16_t value, uint8_t variant,
                                       uint16_t oldSlot, uint16_t newSlot) {
  int32_t changed = -1;
  for (int32_t page = 1; page <= kShortcutPageCount; ++page) {
    for (QuickSlot& entry : ExtendedRows[size_t(page - 1)]) {
      if (entry.id == id && entry.value == value && entry.variant == variant &&
          entry.bagSlot == oldSlot) {
        entry.bagSlot = newSlot;
        // Pages are walked upwards without stopping, so the last one assigned is the highest.
        changed = page;
      }
    }
  }
  return changed;
}
