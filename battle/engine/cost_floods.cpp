// The cost floods over a square around a cell: the move cost with the other camps' occupancy
// (FloodCost) and the second layer for reach and ranged actions (ReachCost).
#include <algorithm>
#include <cstdlib>

#include "base/port.h"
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

// Whether the building of the siege battles that the zone argument names covers the cell; the
// siege buildings are not built yet.
bool IsUnderOwnBuilding(int32_t /*row*/, int32_t /*column*/, int32_t /*zone*/) {
  NotBuilt("IsUnderOwnBuilding");
  return false;
}

// The square of a fill clipped to the grid, with its centre.
struct FloodSquare {
  int32_t row, column, top, bottom, left, right;
  bool Holds(int32_t i, int32_t j) const {
    return i >= top && i <= bottom && j >= left && j <= right;
  }
};

FloodSquare SquareAround(const TLUMEK_Fight& fight, int32_t row, int32_t column,
                         int32_t radius) {
  const int32_t last = fight.LastCell();
  return {row, column, std::max(row - radius, 0), std::min(row + radius, last),
          std::max(column - radius, 0), std::min(column + radius, last)};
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
void ClearSquare(TLUMEK_Fight& fight, const FloodSquare& s, uint16_t CellRecord::*layer,
                 bool existingOnly) {
  for (int32_t i = s.top; i <= s.bottom; ++i)
    for (int32_t j = s.left; j <= s.right; ++j)
      if (!existingOnly || fight.CellFlagsAt(i, j).Exists)
        fight.CellRecordAt(i, j).*layer = kUnreachable;
}

// The cell takes from each existing neighbour of the square, in row-major order, whose cost in
// the layer is below the running one or while that is 99; the running cost becomes the
// neighbour's. With `highHolds` a running cost of 100 or more takes nothing.
template <typename Take>
void TakeFromNeighbours(const TLUMEK_Fight& fight, const FloodSquare& s, int32_t i, int32_t j,
                        uint16_t CellRecord::*layer, bool highHolds, Take&& take) {
  int32_t running = fight.CellRecordAt(i, j).*layer;
  for (const auto& d : kRowMajorNeighbours) {
    const int32_t ni = i + d[0], nj = j + d[1];
    if (!s.Holds(ni, nj) || !fight.CellFlagsAt(ni, nj).Exists) continue;
    if (highHolds && running >= kZoneCost) continue;
    const int32_t b = fight.CellRecordAt(ni, nj).*layer;
    if (b >= running && running != kUnreachable) continue;
    take(b);
    running = b;
  }
}

}  // namespace

void TLUMEK_Fight::SumCampOccupancy(int32_t row, int32_t column, uint8_t camp) {
  CellRecord& r = CellRecordAt(row, column);
  int32_t total = 0;
  for (int32_t c = 0; c <= HighestCamp && c < CellRecord::kCamps; ++c)
    total += r.CampOccupancy[size_t(c)];
  r.OccupancyTotal = CappedCost(total);
  if (camp == 255) return;
  const int32_t own = camp < CellRecord::kCamps ? r.CampOccupancy[camp] : 0;
  r.OccupancyOthers = uint16_t(std::max(r.OccupancyTotal - own, 0));
  r.FloodCost = CappedCost(r.FloodCost + r.OccupancyOthers);
}

void TLUMEK_Fight::FloodMoveCost(int32_t row, int32_t column, uint8_t camp, uint8_t mode,
                                 int32_t range) {
  if (!InGrid(row, column)) return;
  const bool jump = mode == 1;
  const int32_t radius = jump ? Players[0].JumpRange : BattleKind == 19 ? range : kMoveRadius;
  const FloodSquare s = SquareAround(*this, row, column, radius);
  CellRecordAt(row, column).FloodCost = 1;
  ClearSquare(*this, s, &CellRecord::FloodCost, false);
  ForEachAtDistance(*this, s, 1, [&](int32_t i, int32_t j) {
    CellRecordAt(i, j).FloodCost = jump ? 1 : CellFlagsAt(i, j).MoveCost;
    SumCampOccupancy(i, j, camp);
  });
  for (int32_t k = 2; k <= radius; ++k) {
    ForEachAtDistance(*this, s, k, [&](int32_t i, int32_t j) {
      CellRecord& cell = CellRecordAt(i, j);
      const int32_t moveCost = jump ? 0 : CellFlagsAt(i, j).MoveCost;
      bool took = false;
      TakeFromNeighbours(*this, s, i, j, &CellRecord::FloodCost, false, [&](int32_t b) {
        cell.FloodCost = jump ? 1 : CappedCost(b + moveCost);
        took = true;
      });
      // Only the last neighbour taken counts: the occupancy is added once, to its cost.
      if (took) SumCampOccupancy(i, j, camp);
    });
  }
}

void TLUMEK_Fight::FloodReach(int32_t row, int32_t column, int32_t range) {
  if (!InGrid(row, column)) return;
  const FloodSquare s = SquareAround(*this, row, column, range);
  CellRecordAt(row, column).ReachCost = 1;
  ClearSquare(*this, s, &CellRecord::ReachCost, true);
  ForEachAtDistance(*this, s, 1, [&](int32_t i, int32_t j) { CellRecordAt(i, j).ReachCost = 1; });
  for (int32_t k = 2; k <= range; ++k) {
    ForEachAtDistance(*this, s, k, [&](int32_t i, int32_t j) {
      CellRecord& cell = CellRecordAt(i, j);
      TakeFromNeighbours(*this, s, i, j, &CellRecord::ReachCost, false,
                         [&](int32_t c) { cell.ReachCost = CappedCost(c + 1); });
    });
  }
}

void TLUMEK_Fight::FloodAttackCost(int32_t row, int32_t column, int32_t zone, int32_t shape,
                                   int32_t range) {
  if (!InGrid(row, column)) return;
  const int32_t radius = shape == 3 ? 2 * range : range;
  const FloodSquare s = SquareAround(*this, row, column, radius);
  const bool siege = BattleKind == 5 || BattleKind == 11 || BattleKind == 13 || BattleKind == 15;
  CellRecordAt(row, column).ReachCost = 1;
  ClearSquare(*this, s, &CellRecord::ReachCost, true);
  ForEachAtDistance(*this, s, 1, [&](int32_t i, int32_t j) {
    CellRecordAt(i, j).ReachCost =
        siege && IsUnderOwnBuilding(i, j, zone) ? kZoneCost : CellFlagsAt(i, j).MoveCost;
  });
  for (int32_t k = 2; k <= radius; ++k) {
    ForEachAtDistance(*this, s, k, [&](int32_t i, int32_t j) {
      CellRecord& cell = CellRecordAt(i, j);
      const int32_t moveCost = CellFlagsAt(i, j).MoveCost;
      const bool onStartDiagonal = i - row == j - column;
      TakeFromNeighbours(*this, s, i, j, &CellRecord::ReachCost, onStartDiagonal,
                         [&](int32_t c) { cell.ReachCost = CappedCost(c + moveCost); });
      // The diagonal cell one step nearer the start, off the start's row and column, passes
      // its cost on.
      const int32_t di = i - (i > row ? 1 : -1), dj = j - (j > column ? 1 : -1);
      if (i != row && j != column && di != row && dj != column && s.Holds(di, dj) &&
          CellFlagsAt(di, dj).Exists)
        cell.ReachCost = CappedCost(CellRecordAt(di, dj).ReachCost + moveCost);
    });
  }
}
