/*
 * Looks up a kind's row in a fixed table and adds the shift of its level to the caller's
 * coordinates.
 */
#include "battle/stage/objective_offsets.h"

#include <array>

#include "base/list_has.h"

namespace {

struct Shift {
  int32_t dx, dy;
};
using LevelShifts = std::array<Shift, 5>;  // levels 1..5

struct ObjectiveRow {
  std::array<int32_t, 4> kinds;  // 0 pads a shorter list
  LevelShifts shifts;
};

constexpr ObjectiveRow kRows[] = {
    {{44003, 44004, 44006, 41391}, {{{60, 20}, {60, 20}, {60, 20}, {60, 20}, {60, 20}}}},
    {{44005, 41392, 0, 0}, {{{40, 50}, {40, 50}, {20, 50}, {20, 50}, {20, 50}}}},
    {{44007, 41393, 0, 0}, {{{20, 70}, {50, 70}, {50, 60}, {60, 60}, {80, 40}}}},
};

}  // namespace

void ObjectiveSpriteOffset(int32_t kind, int32_t level, int32_t& x, int32_t& y) {
  // Kind 0 must leave here, since it would match the zeros that pad the shorter lists.
  if (kind == 0 || level < 1 || level > 5) return;
  for (const ObjectiveRow& row : kRows) {
    if (!ListHas(row.kinds, kind)) continue;
    // Kind 44007 at level 3 uses index 2 and moves by (50, 60).
    x += row.shifts[size_t(level - 1)].dx;
    y += row.shifts[size_t(level - 1)].dy;
    return;
  }
}
