/*
 * Answers the editor's questions about geometry from constant tables: which cells a kind covers,
 * which of them are solid, and where nothing may be placed. Footprints are measured from the
 * anchor's 16-pixel cell, while solid cells are counted from the footprint's top-left cell, so
 * callers must add that corner to get map cells.
 */
#include "features/sea/base/sea_zone_shapes.h"

#include <span>

#include "features/sea/base/sea_polygon.h"

namespace {

// The solid cells of a shape: rows fromRow..toRow, columns fromColumn..toColumn, counted from the
// footprint's top-left cell.
struct SeaZoneRun {
  // Both ends are included, unlike the right and bottom edges of a footprint.
  int32_t fromRow, toRow, fromColumn, toColumn;
};

// Footprint around the anchor cell: a cells left, b up, c right, d down.
struct SeaZoneShape {
  uint8_t kind;
  int32_t a, b, c, d;
  std::span<const SeaZoneRun> runs;
};

constexpr SeaZoneRun kMineRuns[] = {{0, 2, 0, 2}};
// Rows 0 to 6 have no run, so the upper part of the fort's footprint is not solid.
constexpr SeaZoneRun kFortRuns[] = {{7, 9, 2, 15},   {10, 12, 1, 16}, {13, 13, 1, 15},
                                    {14, 14, 4, 15}, {15, 15, 4, 14}, {16, 16, 5, 12},
                                    {17, 17, 11, 12}};
constexpr SeaZoneRun kBatteryRuns[] = {{10, 10, 1, 7}, {11, 13, 0, 8}, {14, 14, 1, 7}};
// A row may have two runs with a gap between them: in row 11, columns 19 to 32 stay open.
constexpr SeaZoneRun kGateRuns[] = {
    {2, 2, 16, 17},   {3, 3, 14, 17},   {4, 4, 13, 17},   {5, 5, 4, 6},     {5, 5, 11, 17},
    {6, 6, 3, 17},    {7, 7, 2, 17},    {8, 10, 0, 17},   {11, 11, 0, 18},  {11, 11, 33, 35},
    {12, 12, 0, 20},  {12, 12, 32, 35}, {13, 13, 0, 22},  {13, 13, 30, 35}, {14, 14, 0, 23},
    {14, 14, 28, 35}, {15, 15, 2, 25},  {15, 15, 27, 35}, {16, 16, 3, 35},  {17, 17, 5, 35},
    {18, 18, 7, 35},  {19, 19, 11, 35}, {20, 20, 12, 35}, {21, 21, 14, 35}, {22, 22, 16, 35},
    {23, 23, 18, 35}, {24, 24, 19, 35}, {25, 25, 21, 35}, {26, 26, 23, 35}, {27, 28, 25, 35},
    {29, 29, 26, 35}, {30, 30, 28, 35}, {31, 31, 30, 35}, {32, 32, 31, 35}};

// The runs must fit the size given by a + c and b + d: the gate is 36 columns by 33 rows, so its
// cells end at column 35 and row 32.
constexpr SeaZoneShape kSeaZoneShapes[] = {
    {2, 1, 2, 2, 1, kMineRuns},     {3, 1, 1, 2, 2, kMineRuns},     {4, 9, 12, 9, 6, kFortRuns},
    {5, 4, 13, 5, 2, kBatteryRuns}, {6, 18, 20, 18, 13, kGateRuns},
};

const SeaZoneShape* ShapeOf(uint8_t kind) {
  for (const SeaZoneShape& s : kSeaZoneShapes)
    if (s.kind == kind) return &s;
  return nullptr;
}

constexpr SeaBasePoint kSafeArea1[] = {
    {5008, 5216}, {5648, 5552}, {5648, 5712}, {5520, 5760}, {5008, 5472}};
constexpr SeaBasePoint kSafeArea2[] = {
    {4480, 5584}, {5120, 5920}, {5120, 6096}, {4992, 6144}, {4480, 5856}};
constexpr SeaZoneRect kExcludedRects[] = {{6200, 4400, 6400, 4600}, {7300, 4400, 7400, 4500}};
constexpr SeaZoneRect kEditableArea = {400, 200, 11280, 7200};  // edges included

// The edges agree with SeaZoneFootprint for kind 6: x 5344 is cell 334, and (334 + 18) * 16 =
// 5632. A change to the gate's shape must be carried over here.
constexpr SeaZoneGate kSeaZoneGates[] = {{5344, 5584, 5632, 5792}, {4816, 5966, 5104, 6160}};

bool InsideRect(const SeaZoneRect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

SeaZoneRect SeaZoneFootprint(uint8_t kind, int32_t x, int32_t y) {
  const SeaZoneShape* s = ShapeOf(kind);
  if (!s) return {};
  // Division snaps the anchor to its cell. A kind 2 mine at (1000, 1000) is in cell (62, 62) and
  // covers 976 to 1024 across and 960 to 1008 down.
  const int32_t cx = x / kSeaZoneCell, cy = y / kSeaZoneCell;
  return {(cx - s->a) * kSeaZoneCell, (cy - s->b) * kSeaZoneCell, (cx + s->c) * kSeaZoneCell,
          (cy + s->d) * kSeaZoneCell};
}

bool SeaZoneSolidCell(uint8_t kind, int32_t column, int32_t row) {
  const SeaZoneShape* s = ShapeOf(kind);
  if (!s) return false;
  for (const SeaZoneRun& run : s->runs) {
    if (row >= run.fromRow && row <= run.toRow && column >= run.fromColumn &&
        column <= run.toColumn)
      return true;
  }
  return false;
}

int32_t SeaZoneShapeColumns(uint8_t kind) {
  const SeaZoneShape* s = ShapeOf(kind);
  return s ? s->a + s->c : 0;
}

int32_t SeaZoneShapeRows(uint8_t kind) {
  const SeaZoneShape* s = ShapeOf(kind);
  return s ? s->b + s->d : 0;
}

// Tests the single point, not a footprint around it. The excluded rectangles leave out their right
// and bottom edges: x 6399 can be forbidden by the first one, x 6400 cannot.
bool SeaZoneForbiddenPoint(int32_t x, int32_t y) {
  if (x < kEditableArea.left || x > kEditableArea.right || y < kEditableArea.top ||
      y > kEditableArea.bottom)
    return true;
  for (const SeaZoneRect& r : kExcludedRects)
    if (InsideRect(r, x, y)) return true;
  return InsidePolygon(kSafeArea1, x, y) || InsidePolygon(kSafeArea2, x, y);
}

const SeaZoneGate& SeaZoneGateAt(int32_t gate) {
  // Any number other than 0 gives the second gate, so the index stays within the array.
  return kSeaZoneGates[gate == 0 ? 0 : 1];
}
