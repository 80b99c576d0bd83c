/*
 * Keeps the fixed values of each hull type in tables and looks them up by type and direction.
 * BowOffset asks BoatTypeOf first, so both refuse the same types.
 */
#include "features/sea/boat_types.h"

#include <array>

namespace {

// Row 0 is type 1. Types 7 and 8 reuse the pictures of types 2 and 1, type 8 with a longer frame
// interval.
constexpr std::array<BoatTypeRow, 8> kBoatTypeRows = {{
    {20601, 400, 214, 114, 110, 55},
    {20602, 400, 214, 114, 110, 55},
    {20603, 500, 220, 224, 110, 120},
    {20604, 500, 220, 224, 110, 120},
    {20605, 600, 270, 224, 135, 130},
    {20606, 600, 270, 224, 135, 130},
    {20602, 400, 214, 114, 110, 55},
    {20601, 500, 214, 114, 110, 55},
}};

struct BowPoint {
  int8_t dx, dy;
};

// Rows: small hulls (1, 2, 7, 8), middle hulls (3, 4), large hulls (5, 6); columns: direction.
constexpr std::array<std::array<BowPoint, 8>, 3> kBowPoints = {{
    {{{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}}},
    {{{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}}},
    {{{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}}},
}};

}  // namespace

const BoatTypeRow* BoatTypeOf(uint8_t type) {
  if (type < 1 || type > kBoatTypeRows.size()) return nullptr;
  return &kBoatTypeRows[type - 1];
}

void BowOffset(uint8_t type, uint8_t direction, int32_t& dx, int32_t& dy) {
  // Zeroed first, so a refused type or direction leaves (0, 0). Type 5 in direction 2 reads the
  // third row and gives (-75, 0).
  dx = dy = 0;
  if (!BoatTypeOf(type) || direction >= 8) return;
  const size_t size = (type == 3 || type == 4) ? 1 : (type == 5 || type == 6) ? 2 : 0;
  dx = kBowPoints[size][direction].dx;
  dy = kBowPoints[size][direction].dy;
}
