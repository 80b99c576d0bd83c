// The slot rule of the ship manager's tables: a new object takes the lowest empty slot, the count
// grows by one and the high mark only when the slot equals it; loops stop at the high mark.
#pragma once

#include <cstdint>

template <class Slots>
int32_t LowestEmptySlot(const Slots& slots) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) return int32_t(i);
  }
  return -1;
}

inline void TakeSlot(int32_t slot, int32_t& count, int32_t& highMark) {
  ++count;
  if (slot == highMark) ++highMark;
}

// One past the highest occupied slot below `mark` (0 when all are empty).
template <class Slots>
int32_t HighMarkBelow(const Slots& slots, int32_t mark) {
  while (mark > 0 && !slots[size_t(mark - 1)]) --mark;
  return mark;
}
