/*
 * Holds the fixed rows of the horse kinds and hands out pointers into them, which stay valid as
 * long as the program runs.
 */
#include "world/men/followers/horse_kinds.h"

namespace {

constexpr HorseKind kHorseKinds[kHorseKindCount] = {
    {"汗血宝马", 34560, 1400, 20581, 1000},  {"流云马", 51840, 800, 20582, 1000},
    {"乌孙马", 69120, 1000, 20583, 1000},    {"黄鬃马", 86400, 1200, 20584, 1000},
    {"飞影马", 20000000, 1400, 20585, 1000}, {"大宛马", 103680, 1600, 20586, 1000}};

}  // namespace

const HorseKind* HorseKindRow(int32_t row) {
  return row >= 0 && row < kHorseKindCount ? &kHorseKinds[row] : nullptr;
}
