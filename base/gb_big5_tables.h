// The built-in contents of the GB2312/Big5 conversion tables (generated; see
// tools/gen_gb_big5). 0x2020 marks a character without a counterpart.
#pragma once

#include <cstdint>

inline constexpr int kGBTableSize = 13001;
inline constexpr int kBig5TableSize = 14758;

extern const uint16_t kBuiltInGBToBig5[kGBTableSize];
extern const uint16_t kBuiltInBig5ToGB[kBig5TableSize];
