// The bag marks of the trading windows: a piece offered in a trade is held in its bag slot
// (state 21) until the offer ends, and such a slot cannot be picked again.
#pragma once

#include <cstdint>

inline constexpr uint8_t kOfferedState = 21;

// Whether a bag slot in this state may be picked: its state without the top bit is below 16.
constexpr bool IsStallSlotFree(uint8_t state) {
  return (state & 0x7F) < 16;
}
// In the bag of the item's kind, the first used slot holding the item, value and kind in state
// 21 gets state 0; its index, or -1 when none does.
int32_t UnmarkOfferedItem(uint16_t item, uint16_t value, uint8_t kind);
