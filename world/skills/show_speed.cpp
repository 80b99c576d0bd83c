/*
 * Looks a show id up in a table of closed id ranges and returns the factor of the range that holds
 * it, or else the factor passed in.
 */
#include "world/skills/show_speed.h"

namespace {

struct SpeedRange {
  int32_t first, last;
  int32_t factor;
};

constexpr SpeedRange kSpeedRanges[] = {
    {550705, 550705, 0}, {550710, 550710, 0}, {550715, 550715, 0}, {552802, 552802, 0},
    {552807, 552807, 0}, {552812, 552812, 0},

    {552901, 552901, 1}, {552906, 552906, 1}, {552911, 552911, 1}, {553001, 553002, 1},
    {553004, 553007, 1}, {553009, 553012, 1}, {553014, 553015, 1}, {553101, 553101, 1},
    {553103, 553106, 1}, {553108, 553111, 1}, {553113, 553115, 1}, {553201, 553204, 1},
    {553206, 553209, 1}, {553211, 553214, 1},

    {552505, 552505, 2}, {552510, 552510, 2}, {552515, 552515, 2},

    {552903, 552905, 3}, {552908, 552910, 3}, {552913, 552915, 3},
};

}  // namespace

int32_t SpeedFactorFor(int32_t showId, int32_t factor) {
  for (const SpeedRange& range : kSpeedRanges) {
    // Both ends belong to the range. 553002 gives 1, while 553003 falls in the gap before 553004
    // and keeps the caller's factor.
    if (showId >= range.first && showId <= range.last) return range.factor;
  }
  return factor;
}
