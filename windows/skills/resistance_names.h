// The five resistance attributes whose points the role raises and takes back, by number 1-5.
#pragma once

#include <cstdint>

// Null outside 1-5.
inline const char* ResistanceName(int32_t resistance) {
  constexpr const char* kNames[] = {"抗流血", "抗混乱", "抗麻痹", "抗内伤", "抗一般毒"};
  return resistance >= 1 && resistance <= 5 ? kNames[resistance - 1] : nullptr;
}
