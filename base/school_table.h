// The martial schools by their number codes: where a code stands in the school table and the
// school's name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

struct SchoolEntry {
  uint8_t code;
  std::string_view name;
};

// Positions 1 to 17: position p is SchoolTable[p - 1].
extern const std::array<SchoolEntry, 17> SchoolTable;

// The first position whose code equals; 0 for code 0 and for a code of no school.
int32_t SchoolIndexOf(int32_t code);
// The name at SchoolIndexOf(code); empty when that is 0.
std::string_view SchoolNameOf(int32_t code);
