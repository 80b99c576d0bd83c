// The cells a few battles always block, whatever their map file says.
#include <span>

#include "battle/engine/battle_state.h"

namespace {

struct RowColumn {
  uint8_t row, column;
};

constexpr RowColumn kCityBattleCells[] = {
    {73, 52}, {75, 57}, {62, 54}, {67, 57}, {68, 55}, {30, 54}, {30, 51}, {36, 54},
    {39, 55}, {40, 52}, {73, 51}, {36, 77}, {33, 72}, {26, 69}, {20, 66}, {58, 72},
    {33, 78}, {41, 76}, {43, 80}, {51, 57}, {51, 54}, {58, 58}, {53, 49}, {48, 49},
    {43, 51}, {83, 45}, {88, 48}, {88, 55}, {85, 72}, {90, 69}, {59, 83}, {51, 83},
    {20, 51}, {71, 83}, {27, 57}, {48, 58}, {75, 84}, {75, 82}, {77, 84}};
constexpr RowColumn kKind20Cells[] = {
    {32, 70}, {31, 55}, {58, 52}, {75, 62}, {65, 76}, {28, 55}, {77, 68}, {66, 72}, {46, 54},
    {43, 56}, {80, 54}, {82, 53}, {80, 74}, {74, 74}, {55, 80}, {53, 80}, {51, 80}, {49, 80},
    {43, 54}, {49, 54}, {77, 55}, {29, 60}, {33, 51}, {42, 65}, {42, 66}, {53, 53}, {79, 60},
    {65, 49}, {65, 50}, {65, 51}, {61, 63}, {61, 64}, {61, 65}, {61, 66}, {61, 67}, {90, 73}};
constexpr RowColumn kMap1713400Cells[] = {
    {24, 53}, {23, 57}, {46, 75}, {51, 66}, {60, 50}, {81, 53}, {83, 71}, {88, 78},
    {63, 68}, {53, 72}, {40, 66}, {30, 62}, {30, 76}, {39, 54}, {27, 49}, {38, 64},
    {48, 65}, {78, 66}, {81, 63}, {84, 51}, {53, 51}, {67, 51}, {27, 61}};

// The spans point at constants that live as long as the program, so returning them is valid. The
// bounds 9601 and 9605 are both included, kind 20 matches on whatever map, and other battles get
// an empty span.
std::span<const RowColumn> FixedCellsOf(uint8_t kind, int32_t mapId) {
  if (kind == 13 && mapId >= 9601 && mapId <= 9605) return kCityBattleCells;
  if (kind == 20) return kKind20Cells;
  if (kind == 14 && mapId == 1713400) return kMap1713400Cells;
  return {};
}

}  // namespace

// Only MoveCost is overwritten; the other flags of a cell stay. It has to run after the map's own
// costs are in place, since a later write to MoveCost would replace the 99.
void TLUMEK_Fight::BlockFixedCells() {
  for (const RowColumn cell : FixedCellsOf(BattleKind, MapId)) {
    // Listed cells beyond the grid are skipped: with a last cell of 80, {73, 52} is blocked and
    // {83, 45} is not. The unsigned fields need no lower bound.
    if (cell.row <= LastCell() && cell.column <= LastCell())
      CellFlagsAt(cell.row, cell.column).MoveCost = 99;
  }
}
