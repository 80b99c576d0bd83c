/*
 * Turns seat, slot, wall and discard numbers into table-relative positions by arithmetic alone;
 * callers add the table origin.
 */
#include "games/board/chess_mj_layout.h"

namespace {

constexpr int32_t kChessMjSlotW = 45, kChessMjSlotH = 47;
constexpr int32_t kChessMjExtraGap = 18;
constexpr int32_t kChessMjStep = 43;

}  // namespace

// An out-of-range seat or slot yields a default rectangle. Seat 1, slot 5 gives x = 83 + 80 + 45 *
// 4 + 18 = 361 and y = 383 + 3 = 386.
Rect ChessMjSlotRect(int32_t seat, int32_t slot) {
  if (seat < 1 || seat > 4 || slot < 1 || slot > kChessMjSlots) return {};
  const ChessMjPoint d = kChessMjSeatOffsets[size_t(seat - 1)];
  const int32_t k = slot - 1;
  const int32_t gap = slot == kChessMjSlots ? kChessMjExtraGap : 0;
  int32_t x = 0, y = 0;
  switch (seat) {
    case 1:
      x = d.x + 80 + kChessMjSlotW * k + gap;
      y = d.y + 3;
      break;
    case 2:
      x = d.x;
      y = d.y - 56 - kChessMjSlotH * k - gap;
      break;
    case 3:
      x = d.x - 71 - kChessMjSlotW * k - gap;
      y = d.y + 27;
      break;
    default:
      x = d.x + 28;
      y = d.y + 108 + kChessMjSlotH * k + gap;
      break;
  }
  return Rect{x, y, x + kChessMjSlotW, y + kChessMjSlotH};
}

ChessMjPoint ChessMjWallPoint(int32_t i) {
  const bool lower = i > 16;
  const int32_t n = lower ? i - 17 : i - 1;
  // Odd pieces are the lower of a stack and even ones sit ten pixels higher: 1 is at (94, 162), 2
  // at (94, 152), 17 at (94, 273).
  const int32_t y = i % 2 == 1 ? 162 : 152;
  return {94 + kChessMjStep * (n / 2), lower ? y + 111 : y};
}

ChessMjPoint ChessMjDiscardPoint(int32_t j) {
  return {94 + kChessMjStep * (j % 8), j < 8 ? 220 : 286};
}
