// The contest prizes: the items of places 1, 2 and 3, which the prize window shows and which some
// battle drawing treats as listed items.
#pragma once

#include <array>
#include <cstdint>

// Rows: places 1..3 at 0..2; columns 1..30 at 0..29; 0 an empty column.
extern const std::array<std::array<uint16_t, 30>, 3> ContestPrizeTable;

// One of the three values is not 0 and is a prize of any place.
bool AnyListedItem(int32_t a, int32_t b, int32_t c);
