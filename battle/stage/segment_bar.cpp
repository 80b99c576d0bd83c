/*
 * Scales a value to a pixel count and copies that much of a gauge picture, placed relative to the
 * fighter's point.
 */
#include "battle/stage/segment_bar.h"

#include <algorithm>
#include <cmath>

#include "battle/stage/battle_screen.h"
#include "battle/stage/my_image.h"

namespace {

constexpr int32_t kBarCells = 35;

int32_t BarLength(int32_t maximum, int32_t value) {
  // Rounding makes full bars differ: a maximum of 1000 gives unit 29, so 1000 draws 34 pixels,
  // while a maximum of 10 draws at most 10. The floor of 1 also prevents division by zero.
  const int32_t unit = std::max<int32_t>(1, int32_t(std::lround(double(maximum) / kBarCells)));
  return std::min(std::max(value, 0) / unit, kBarCells);
}

// A keyed copy of a source rectangle of the set, its top-left corner at (x, y).
void CopyStrip(TMyImage* set, int32_t sourceX, int32_t sourceY, int32_t width, int32_t height,
               int32_t x, int32_t y) {
  if (set && width > 0) set->DrawCell(0, 0, sourceX, sourceY, width, height, x, y, 1, 0);
}

}  // namespace

void DrawSegmentBar(int32_t maximum, int32_t style, int32_t y, int32_t x, int32_t value) {
  if (!BattleScreen) return;
  const int32_t n = BarLength(maximum, value);
  if (style == 0 || style == 1) {
    CopyStrip(BattleScreen->FightPicture("Chip2"), 799, style == 0 ? 11 : 15, n, 3,
              x - (style == 0 ? 116 : 112), y - 18);
    return;
  }
  TMyImage* large = BattleScreen->FightPicture("Bar1");
  CopyStrip(large, 0, 9, 46, 10, x - 115, y - 22);
  // Drawn after the frame so that it lies on top; n + 1 leaves one pixel visible at value 0.
  CopyStrip(large, 5, 0, n + 1, 6, x - 113, y - 17);
}
