// The quick-use slots of the control bar and the 50 stored pages of them. The own role keeps the
// eight slots that are shown; the per-role settings keep the pages (in memory only), of which the
// bar shows one at a time. One record type serves both.
#pragma once

#include <array>
#include <cstdint>

// A bag piece shown in a quick-use slot, or a stored entry of a page.
struct QuickSlot {
  uint16_t id = 0;  // 0 = empty
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t filled = 0;
  uint16_t bagSlot = 0;  // the piece's slot in its bag
  uint8_t bound = 0;     // 1: the entry stands for the piece in bag-3 slot bagSlot
  uint8_t page = 0;      // the page 1..50 the entry belongs to
};
static_assert(sizeof(QuickSlot) == 10);

inline constexpr int kQuickSlotCount = 8;
// The state of a bag piece shown in a quick-use slot, and the cursor's "no quick slot".
inline constexpr uint8_t kShownState = 20;
inline constexpr uint8_t kNoSlot = 255;
inline constexpr int kShortcutPageCount = 50;
using QuickSlotRow = std::array<QuickSlot, kQuickSlotCount>;

// The stored pages and the number of the page the bar shows.
struct ShortcutStore {
  // Every entry with the id, value and variant whose bag slot is `oldSlot` gets `newSlot`; the
  // highest page in which an entry changed, -1 when none.
  int32_t MoveShortcutRef(uint16_t id, uint16_t value, uint8_t variant, uint16_t oldSlot,
                          uint16_t newSlot);

  std::array<QuickSlotRow, kShortcutPageCount> ExtendedRows{};  // page p at p - 1
  int16_t CurrentRow = 1;
};
