/*
 * Works out the number of the battle background for a spot on a map. Certain ground objects beside
 * the spot decide it alone; otherwise nearby cliffs and water add a hundreds part and the
 * prevailing ground class adds the last digit.
 */
#include "world/scene/events/battle_ground.h"

namespace {

// Ground objects that decide the background by themselves.
struct ObjectBackground {
  int32_t first, last, add;
};
constexpr ObjectBackground kObjectBackgrounds[] = {
    {3286, 3301, 314}, {3302, 3309, 313}, {3310, 3333, 312}, {3250, 3269, 311}, {3270, 3285, 310}};

// The five ground classes; -1 for grounds of none.
int32_t GroundClass(uint8_t code) {
  switch (code) {
    case 0:
    case 4:
    case 8:
    case 24:
      return 0;
    case 12:
      return 1;
    case 40:
    case 44:
    case 48:
    case 52:
    case 54:
      return 2;
    case 60:
    case 62:
    case 64:
      return 3;
    case 30:
    case 34:
    case 38:
      return 4;
    default:
      return -1;
  }
}

// Rounds up, so a pixel exactly on a cell edge is not moved on to the next cell.
int32_t CellAbove(int32_t pixel) {
  return pixel / kCell + (pixel % kCell != 0 ? 1 : 0);
}

}  // namespace

uint16_t BattleGroundCode(const NormalMap& map, int32_t pixelX, int32_t pixelY, int32_t kind) {
  const uint8_t kindByte = uint8_t(kind);
  // Just the low byte of the kind counts, so 257 is treated as 1.
  int32_t code = 10000 + (kindByte >= 1 && kindByte <= 4 ? 0 : 1000);
  const int32_t c = CellAbove(pixelX), r = CellAbove(pixelY);
  // The first matching object in list order wins: with kind 1, object 3302 gives 10313.
  for (const TPlacedObject& o : map.objects[kGroundObjects]) {
    if (o.column < c - 1 || o.column > c + 1 || o.row < r - 1 || o.row > r + 1) continue;
    for (const ObjectBackground& b : kObjectBackgrounds)
      if (o.number >= b.first && o.number <= b.last) return uint16_t(code + b.add);
  }
  int32_t water = 0, cliffs = 0;
  for (int32_t x = c - 3; x <= c + 2; ++x)
    for (int32_t y = r - 3; y <= r + 2; ++y)
      if (map.InMap(x, y) && (map.Cell(x, y).ground == 80 || map.Cell(x, y).ground == 90)) ++water;
  for (int32_t x = c - 4; x <= c + 4; ++x)
    for (int32_t y = r - 6; y <= r + 6; ++y)
      if (map.InMap(x, y) && map.Cell(x, y).cliff != 0) ++cliffs;
  // A tie goes to water: 3 cliffs and 3 water cells add 200.
  if (cliffs > 0 && water > 0)
    code += cliffs > water ? 100 : 200;
  else if (cliffs > 0)
    code += 100;
  else if (water > 0)
    code += 200;
  int32_t classes[5] = {};
  for (int32_t x = c - 5; x <= c + 5; ++x)
    for (int32_t y = r - 5; y <= r + 5; ++y)
      if (map.InMap(x, y) && GroundClass(map.Cell(x, y).ground) >= 0)
        ++classes[GroundClass(map.Cell(x, y).ground)];
  // The area has 11 x 11 = 121 cells. The division drops the fraction, so 73 cells give 60 and
  // fail, while 74 give 61 and pass. Cells off the map still count in the 121, so near a border a
  // class needs a larger share of the cells that exist.
  for (int32_t k = 0; k < 5; ++k)
    if (classes[k] * 100 / 121 > 60) return uint16_t(code + k);
  // Without a prevailing class the result is the same as for class 1.
  return uint16_t(code + 1);
}
