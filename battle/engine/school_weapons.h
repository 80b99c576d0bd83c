// The two school-weapon tables the school-effect commands read: per entry a weapon word (the
// second identifying word of the own weapon) and two effect numbers. Server messages fill them;
// until one does, no school effect is offered.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

// The own weapons whose school effects table A offers, and those of table B's six ranges.
inline bool IsTableAWeapon(uint16_t w) {
  return w >= 15901 && w <= 15906;
}
inline bool IsTableBWeapon(uint16_t w) {
  struct Range {
    uint16_t first, last;
  };
  static constexpr Range kRanges[] = {{11180, 11184}, {12181, 12185}, {13105, 13109},
                                      {14095, 14099}, {15119, 15123}, {18120, 18124}};
  for (const Range& r : kRanges)
    if (w >= r.first && w <= r.last) return true;
  return false;
}

struct SchoolWeaponEntry {
  uint16_t Weapon = 0;
  std::array<uint8_t, 2> Effects{};
};

template <size_t N>
struct SchoolWeaponTable {
  std::array<SchoolWeaponEntry, N> Entries{};
  // An entry of the weapon word names the effect number n.
  bool Offers(uint16_t weapon, int32_t n) const {
    for (const SchoolWeaponEntry& e : Entries)
      if (e.Weapon == weapon && (e.Effects[0] == n || e.Effects[1] == n)) return true;
    return false;
  }
};

struct SchoolWeaponTables {
  SchoolWeaponTable<2> TableA;
  SchoolWeaponTable<20> TableB;
};

inline Global<SchoolWeaponTables> SchoolWeapons;
