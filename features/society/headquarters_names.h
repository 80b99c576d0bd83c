// The names of the eight organisation headquarters, by headquarters number 1-8.
#pragma once

#include <cstdint>

// Empty outside 1-8.
inline const char* HeadquartersName(int32_t n) {
  constexpr const char* kNames[] = {"破军城", "贪狼城", "天魁城", "艮山城",
                                    "巽风城", "光明顶", "大燕城", "五毒城"};
  return n >= 1 && n <= 8 ? kNames[n - 1] : "";
}
