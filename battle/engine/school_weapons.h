// The two school-weapon tables the school-effect commands read: per entry a weapon word (the
// second identifying word of the own weapon) and two effect numbers. Server messages fill them;
// until one does, no school effect is offered.
#pragma once

#include <array>
#include <cstdint>

#include "base/globals.h"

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
