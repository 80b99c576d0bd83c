// Battle kind 8's scene elements that become large objects: the NPC kind standing for each, its
// ground point, and the cells it blocks by map and type code.
#include <algorithm>
#include <array>

#include "battle/engine/battle_state.h"
#include "battle/engine/npc_table_values.h"

namespace {

constexpr int32_t kBlocked = 99;
constexpr uint8_t kWreck = 2;

// Ground offsets: x = (w + xw) / xd or w / 2 + xw; y = h + yh.
struct TypeLook {
  int32_t first, last;
  uint16_t npcKind;
  bool halfWidthFirst;
  int32_t xw, yh;
};
constexpr std::array kLooks{
    TypeLook{101, 106, 50024, false, -12, -15}, TypeLook{107, 107, 50021, true, -10, -43},
    TypeLook{201, 201, 50023, true, 0, -23},    TypeLook{203, 203, 50022, false, -12, -15},
    TypeLook{205, 205, 50022, false, -12, -35},
};
constexpr TypeLook kOtherLook{100, 299, 0, false, -12, -15};

const TypeLook& LookOf(int32_t type) {
  for (const TypeLook& l : kLooks)
    if (type >= l.first && type <= l.last) return l;
  return kOtherLook;
}

// A blocked rectangle of the table: anchor (or the own cell when `ownCell`) and extents.
struct BlockedRect {
  int32_t map, type;
  int32_t row, column;
  bool ownCell;
  int32_t rows, columns;
};
constexpr std::array kRects{
    BlockedRect{990000, 101, 33, 31, false, 2, 3}, BlockedRect{990000, 102, 33, 36, false, 1, 3},
    BlockedRect{990000, 103, 34, 41, false, 2, 2}, BlockedRect{990000, 104, 23, 31, false, 1, 3},
    BlockedRect{990000, 105, 23, 36, false, 1, 3}, BlockedRect{990000, 106, 23, 39, false, 2, 2},
    BlockedRect{990100, 104, 25, 29, false, 1, 3}, BlockedRect{990100, 105, 25, 34, false, 1, 3},
    BlockedRect{990100, 106, 25, 37, false, 2, 2}, BlockedRect{990100, 107, 0, 0, true, 3, 2},
    BlockedRect{990200, 101, 44, 44, false, 2, 3}, BlockedRect{990200, 102, 44, 49, false, 2, 3},
    BlockedRect{990200, 103, 45, 54, false, 2, 3}, BlockedRect{990200, 104, 54, 44, false, 1, 3},
    BlockedRect{990200, 105, 54, 48, false, 1, 3}, BlockedRect{990200, 106, 54, 52, false, 2, 2},
    BlockedRect{990200, 107, 0, 0, true, 3, 2},
};
// The gate on map 990000 stands low or high by the own cell's row.
constexpr int32_t kGateMap = 990000, kGateType = 107, kGateSplitRow = 26;

}  // namespace

GroundOffset LargeObjectGroundOffset(int32_t type, uint16_t w, uint16_t h) {
  const TypeLook& l = LookOf(type);
  const int32_t x = l.halfWidthFirst ? w / 2 + l.xw : (w + l.xw) / 2;
  return {x, h + l.yh};
}

void TLUMEK_Fight::SetupLargeObject(int32_t i, int32_t type, GroundOffset offset, int32_t row,
                                    int32_t column) {
  if (i < 0 || i >= kLargeObjects) return;
  LargeObject& e = LargeObjects[size_t(i)];
  e.InUse = 1;
  e.OffsetX = offset.x;
  e.OffsetY = offset.y;
  e.Row = row;
  e.Col = column;
  e.TypeCode = type;
  e.NpcKind = LookOf(type).npcKind;
  e.Id = e.NpcKind + i * 100'000 + 200'000'000;
  e.NpcRow = e.NpcKind != 0 ? NpcTableValuesOf(e.NpcKind).Row : 0;
  if (type >= 200) {
    BlockObjectCells(i, row, column, 1, 1);
    return;
  }
  if (MapId == kGateMap && type == kGateType) {
    BlockObjectCells(i, row > kGateSplitRow ? 40 : 20, 32, 3, 2);
    return;
  }
  for (const BlockedRect& r : kRects) {
    if (r.map != MapId || r.type != type) continue;
    BlockObjectCells(i, r.ownCell ? row : r.row, r.ownCell ? column : r.column, r.rows,
                     r.columns);
    return;
  }
}

void TLUMEK_Fight::BlockObjectCells(int32_t i, int32_t row, int32_t column, int32_t rows,
                                    int32_t columns) {
  LargeObject& e = LargeObjects[size_t(i)];
  e.Row = row;
  e.Col = column;
  e.Rows = rows;
  e.Cols = columns;
  if (e.State == kWreck) return;
  // Cells of a rectangle reaching past the grid are left out.
  const int32_t last = LastCell();
  for (int32_t r = std::max(row - rows + 1, 0); r <= std::min(row, last); ++r)
    for (int32_t c = std::max(column - columns + 1, 0); c <= std::min(column, last); ++c)
      CellFlagsAt(r, c).MoveCost = kBlocked;
}
