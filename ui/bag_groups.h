// The four bag groups of the own role by item kind (the kind byte of the item table); kinds of
// 40 or more belong to none. The wedding-gift window counts its gifts per group with them.
#pragma once

#include <cstdint>

bool IsBagGroup1Kind(uint8_t kind);  // 0 to 9
bool IsBagGroup2Kind(uint8_t kind);  // 10 to 17
bool IsBagGroup3Kind(uint8_t kind);  // 18 to 33 and 35 to 39
bool IsBagGroup4Kind(uint8_t kind);  // 34
