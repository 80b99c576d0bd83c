/*
 * Tests a kind byte against ranges that never overlap, as group 3 skips 34.
 */
#include "ui/bag_groups.h"

bool IsBagGroup1Kind(uint8_t kind) {
  return kind <= 9;
}

bool IsBagGroup2Kind(uint8_t kind) {
  return kind >= 10 && kind <= 17;
}

bool IsBagGroup3Kind(uint8_t kind) {
  return kind >= 18 && kind <= 39 && kind != 34;
}

bool IsBagGroup4Kind(uint8_t kind) {
  return kind == 34;
}
