// Families of item ids that several rules of the own role share, and the range lists they are
// written as.
#pragma once

#include <cstdint>
#include <span>

struct IdRange {
  uint16_t first, last;
};

inline bool InRanges(uint16_t id, std::span<const IdRange> ranges) {
  for (const IdRange& r : ranges) {
    if (id >= r.first && id <= r.last) return true;
  }
  return false;
}

// The escort pieces of bag 3.
bool IsEscortToken(uint16_t id);
// The protection tokens of bag 5, the escort pieces of a bodyguard job.
bool IsProtectionToken(uint16_t id);
