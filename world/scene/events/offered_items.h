// The bag marks of the trading windows: a piece offered in a trade is held in its bag slot
// (state 21) until the offer ends, and such a slot cannot be picked again.
#pragma once

#include <cstdint>

inline constexpr uint8_t kOfferedState = 21;

// Whether the own role's bag slot (bags 1-4) holds an item that may be offered: its state
// without the top bit is below 16, and escort goods of bag 3 never may. Usable with no auction
// open (the pet windows ask it too).
bool IsOfferableSlot(int32_t bag, int32_t slot);
// In the bag of the item's kind, the first used slot holding the item, value and kind in state
// 21 gets state 0; its index, or -1 when none does.
int32_t UnmarkOfferedItem(uint16_t item, uint16_t value, uint8_t kind);
