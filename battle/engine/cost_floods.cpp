// The cost floods over a square around a cell: the move cost with the other camps' occupancy
// (FloodCost) and the second layer for reach and ranged actions (ReachCost).
#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kMoveRadius = 13;
constexpr int32_t kCostCap = 65535;
constexpr int32_t kZoneCost = 100;

// The orthogonal neighbours in row-major order.
constexpr int32_t kRowMajorNeighbours[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

uint16_t CappedCost(int32_t cost) {
  return uint16_t(std::min(cost, kCostCap));
}

// The square of a fill clipped to the grid, with its centre.
struct FloodSquare : TLUMEK_Fight::CellSquare {
  int32_t row, column;
};

FloodSquare SquareAround(const TLUMEK_Fight& fight, int32_t row, int32_t column,
                         int32_t radius) {
  return {fight.ClippedSquare(row, column, radius), row, column};
}

// The existing cells of the square at Manhattan distance k from its centre, in row-major order.
template <typename Visit>
void ForEachAtDistance(const TLUMEK_Fight& fight, const FloodSquare& s, int32_t k,
                       Visit&& visit) {
  for (int32_t i = std::max(s.top, s.row - k); i <= std::min(s.bottom, s.row + k); ++i) {
    const int32_t d = k - std::abs(i - s.row);
    for (int32_t j : {s.column - d, s.column + d}) {
      if (j >= s.left && j <= s.right && fight.CellFlagsAt(i, j).Exists) visit(i, j);
      if (d == 0) break;
    }
  }
}

// Sets the cells of the square to 99 in the chosen layer: every cell, or only the existing ones
// (the second layer leaves the others as they were).
void ClearSquare(TLUMEK_Fight& fight, const FloodSquare& s, uint16_t FloodCell::*layer,
                 bool existingOnly) {
  for (int32_t i = s.top; i <= s.bottom; ++i)
    for (int32_t j = s.left; j <= s.right; ++j)
      if (!existingOnly || fight.CellFlagsAt(i, j).Exists)
        fight.FloodCellAt(i, j).*layer = kUnreachable;
}

// The cost the cell takes from its existing neighbours of the square, in row-major order: each
// whose cost in the layer is below the running one is taken, or any while that is 99, and the
// running cost becomes the one taken; the last taken, or -1 when none is. With `highHolds` a
// running cost of 100 or more takes nothing. Inlined: the floods run it for every cell.
[[gnu::always_inline]] inline int32_t TakenFromNeighbours(const TLUMEK_Fight& fight,
                                                          const FloodSquare& s, int32_t i,
                                                          int32_t j, uint16_t FloodCell::*layer,
                                                          bool highHolds) {
  // The neighbours as steps from the cell in the flags and in the layer (one more per row).
  struct Neighbour {
    bool inSquare;
    ptrdiff_t flagsStep, cellStep;
  };
  constexpr ptrdiff_t kFlagsRow = TLUMEK_Fight::kGridSide, kCellsRow = kFlagsRow + 1;
  const Neighbour neighbours[4] = {{i > s.top, -kFlagsRow, -kCellsRow},
                                   {j > s.left, -1, -1},
                                   {j < s.right, 1, 1},
                                   {i < s.bottom, kFlagsRow, kCellsRow}};
  const CellFlags* flags = &fight.CellFlagsAt(i, j);
  const FloodCell* cell = &fight.FloodCellAt(i, j);
  int32_t running = cell->*layer, taken = -1;
#pragma GCC unroll 4
  for (const Neighbour& n : neighbours) {
    if (!n.inSquare || !flags[n.flagsStep].Exists) continue;
    if (highHolds && running >= kZoneCost) continue;
    const int32_t b = cell[n.cellStep].*layer;
    if (b >= running && running != kUnreachable) continue;
    taken = running = b;
  }
  return taken;
}

// SumCampOccupancy on the cell's layer and record: the record is read only when some camp
// occupies the cell, as all its counters are 0 otherwise.
[[gnu::always_inline]] inline void SumOccupancy(FloodCell& f, const CellRecord& record,
                                                int32_t highestCamp, uint8_t camp) {
  int32_t total = 0, own = 0;
  if (f.OccupyingCamps != 0) {
    for (int32_t c = 0; c <= highestCamp && c < CellRecord::kCamps; ++c)
      total += record.CampOccupancy[size_t(c)];
    own = camp < CellRecord::kCamps ? record.CampOccupancy[camp] : 0;
  }
  f.OccupancyTotal = CappedCost(total);
  if (camp == 255) return;
  f.OccupancyOthers = uint16_t(std::max(f.OccupancyTotal - own, 0));
  f.FloodCost = CappedCost(f.FloodCost + f.OccupancyOthers);
}

}  // namespace

void TLUMEK_Fight::SumCampOccupancy(int32_t row, int32_t column, uint8_t camp) {
  SumOccupancy(FloodCellAt(row, column), CellRecordAt(row, column), HighestCamp, camp);
}

int32_t TLUMEK_Fight::MoveFloodRadius(int32_t range) const {
  return BattleKind == 19 ? range : kMoveRadius;
}

void TLUMEK_Fight::FloodMoveCost(int32_t row, int32_t column, uint8_t camp, uint8_t mode,
                                 int32_t range) {
  if (!InGrid(row, column)) return;
  const bool jump = mode == 1;
  const int32_t radius = jump ? Players[0].JumpRange : MoveFloodRadius(range);
  const FloodSquare s = SquareAround(*this, row, column, radius);
  FloodCellAt(row, column).FloodCost = 1;
  ClearSquare(*this, s, &FloodCell::FloodCost, false);
  ForEachAtDistance(*this, s, 1, [&](int32_t i, int32_t j) {
    FloodCellAt(i, j).FloodCost = jump ? 1 : CellFlagsAt(i, j).MoveCost;
    SumCampOccupancy(i, j, camp);
  });
  auto flood = [&](int32_t i, int32_t j) {
    if (std::abs(i - row) + std::abs(j - column) < 2 || !CellFlagsAt(i, j).Exists) return;
    FloodCell& cell = FloodCellAt(i, j);
    const int32_t b = TakenFromNeighbours(*this, s, i, j, &FloodCell::FloodCost, false);
    if (b < 0) return;
    // The occupancy is added once, to the cost of the last neighbour taken.
    cell.FloodCost = jump ? 1 : CappedCost(b + CellFlagsAt(i, j).MoveCost);
    SumOccupancy(cell, CellRecordAt(i, j), HighestCamp, camp);
  };
  // The distances 2..radius outward from the start, row by row and in a row column by column:
  // each cell finds its neighbours nearer the start done and those farther still at 99, as a
  // walk ring by ring would, while the layer is read in rows.
  auto sweepRow = [&](int32_t i) {
    const int32_t span = radius - std::abs(i - row);
    const int32_t left = std::max(s.left, column - span), right = std::min(s.right, column + span);
    for (int32_t j = std::max(column, left); j <= right; ++j) flood(i, j);
    for (int32_t j = std::min(column - 1, right); j >= left; --j) flood(i, j);
  };
  for (int32_t i = std::max(row, s.top); i <= s.bottom; ++i) sweepRow(i);
  for (int32_t i = std::min(row - 1, s.bottom); i >= s.top; --i) sweepRow(i);
}

void TLUMEK_Fight::FloodReach(int32_t row, int32_t column, int32_t range) {
  if (!InGrid(row, column)) return;
  const FloodSquare s = SquareAround(*this, row, column, range);
  FloodCellAt(row, column).ReachCost = 1;
  ClearSquare(*this, s, &FloodCell::ReachCost, true);
  ForEachAtDistance(*this, s, 1, [&](int32_t i, int32_t j) { FloodCellAt(i, j).ReachCost = 1; });
  for (int32_t k = 2; k <= range; ++k) {
    ForEachAtDistance(*this, s, k, [&](int32_t i, int32_t j) {
      FloodCell& cell = FloodCellAt(i, j);
      const int32_t c = TakenFromNeighbours(*this, s, i, j, &FloodCell::ReachCost, false);
      if (c >= 0) cell.ReachCost = CappedCost(c + 1);
    });
  }
}

void TLUMEK_Fight::FloodAttackCost(int32_t row, int32_t column, int32_t camp, int32_t shape,
                                   int32_t range) {
  if (!InGrid(row, column)) return;
  const int32_t radius = shape == 3 ? 2 * range : range;
  const FloodSquare s = SquareAround(*this, row, column, radius);
  const bool siege = BattleKind == 5 || BattleKind == 11 || BattleKind == 13 || BattleKind == 15;
  FloodCellAt(row, column).ReachCost = 1;
  ClearSquare(*this, s, &FloodCell::ReachCost, true);
  ForEachAtDistance(*this, s, 1, [&](int32_t i, int32_t j) {
    FloodCellAt(i, j).ReachCost =
        siege && IsUnderOwnBuilding(i, j, camp) ? kZoneCost : CellFlagsAt(i, j).MoveCost;
  });
  for (int32_t k = 2; k <= radius; ++k) {
    ForEachAtDistance(*this, s, k, [&](int32_t i, int32_t j) {
      FloodCell& cell = FloodCellAt(i, j);
      const int32_t moveCost = CellFlagsAt(i, j).MoveCost;
      const bool onStartDiagonal = i - row == j - column;
      const int32_t c =
          TakenFromNeighbours(*this, s, i, j, &FloodCell::ReachCost, onStartDiagonal);
      if (c >= 0) cell.ReachCost = CappedCost(c + moveCost);
      // The diagonal cell one step nearer the start, off the start's row and column, passes
      // its cost on.
      const int32_t di = i - (i > row ? 1 : -1), dj = j - (j > column ? 1 : -1);
      if (i != row && j != column && di != row && dj != column && s.Holds(di, dj) &&
          CellFlagsAt(di, dj).Exists)
        cell.ReachCost = CappedCost(FloodCellAt(di, dj).ReachCost + moveCost);
    });
  }
}
