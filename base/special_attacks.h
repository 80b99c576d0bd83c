// The special attacks a book of their kind trains: not every attack of 5500-5532 is one.
#pragma once

#include <array>
#include <cstdint>

#include "base/id_ranges.h"

inline constexpr std::array<IdRange, 4> kTrainableSpecialAttacks{
    {{5500, 5505}, {5507, 5507}, {5509, 5510}, {5521, 5532}}};

inline bool IsSpecialAttackId(int32_t art) {
  return InRanges(kTrainableSpecialAttacks, art);
}
