// The mover's path: the straight line when nothing blocks it, else a walk down the flood costs
// from the target back to the mover (or to the blocking cell), recording the corners.
#include <cstdlib>

#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/stage/diamond_grid.h"

namespace {

constexpr int32_t kSightPasses = 801;
// Must stay above the largest step, 9 pixels: Toward can overshoot by up to 8, and a smaller
// tolerance could leave the point swinging around its goal.
constexpr int32_t kSightNear = 11;
constexpr uint16_t kSightBlock = 11;
constexpr int32_t kWaypointLimit = 7;

// Move types: 1 column + 1, 2 column - 1, 3 row + 1, 4 row - 1 (row, column steps).
constexpr int32_t kMoveSteps[5][2] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
// The order the moves are tried in after each incoming move type.
constexpr uint8_t kMoveOrder[5][4] = {
    {1, 2, 3, 4}, {1, 2, 3, 4}, {2, 1, 3, 4}, {3, 1, 2, 4}, {4, 1, 2, 3}};

int32_t Toward(int32_t from, int32_t to, int32_t step) {
  return from < to ? from + step : from > to ? from - step : from;
}

}  // namespace

// Steps a point over the screen from start to target and fails on the first costly cell, handing
// it back in blocking. The costs are those the last flood left, as nothing is flooded here. When
// the result is true, blocking stays untouched; cells off the grid count as clear.
bool TLUMEK_Fight::LineOfSight(int32_t targetRow, int32_t targetColumn, int32_t startRow,
                               int32_t startColumn, BattleCell& blocking) const {
  if (!InGrid(targetRow, targetColumn) || !InGrid(startRow, startColumn)) return true;
  const CellRecord& start = CellRecordAt(startRow, startColumn);
  const CellRecord& target = CellRecordAt(targetRow, targetColumn);
  const DiamondFrame frame{FieldHeight, FieldWidth, ViewY, ViewX};
  int32_t x = start.PixelX, y = start.PixelY;
  for (int32_t pass = 0; pass < kSightPasses; ++pass) {
    const int32_t dx = std::abs(target.PixelX - x), dy = std::abs(target.PixelY - y);
    if (dx < kSightNear && dy < kSightNear) return true;
    // The shorter axis gets the smaller step, so both run out at about the same time: with dx 30
    // and dy 100, a is 100 / 31 = 3, so x moves 8 / 4 + 1 = 3 pixels and y moves 9.
    const int32_t a = dx < dy ? dy / (dx + 1) : 0, b = dy < dx ? dx / (dy + 1) : 0;
    x = Toward(x, target.PixelX, 8 / (a + 1) + 1);
    y = Toward(y, target.PixelY, 8 / (b + 1) + 1);
    // Three probes along a screen diagonal give the line some width, so it can't slip past a
    // blocked cell's edge so easily.
    for (int32_t k = 0; k < 3; ++k) {
      const BattleCell probe = ScreenToCell(frame, x + 48 + 8 * (k - 1), y + 16 + 8 * (k - 1));
      if (!InGrid(probe.row, probe.column)) continue;
      if (probe == BattleCell{targetRow, targetColumn} || probe == BattleCell{startRow, startColumn})
        continue;
      if (FloodCellAt(probe.row, probe.column).FloodCost >= kSightBlock) {
        blocking = probe;
        return false;
      }
    }
  }
  return true;
}

Human* TLUMEK_Fight::FighterRecord(uint8_t kind, int32_t index) {
  if (index < 0 || index >= kSlots || (kind != 1 && kind != 2)) return nullptr;
  return kind == 1 ? &Players[size_t(index)] : &Npcs[size_t(index)];
}

// Mind the order: the target comes as row, column but the start as column, row. Waypoints run from
// the target back to the mover, so WaypointIndex starts at the last one. Returns 5 for a straight
// line, the last move type plus 4 when the walk meets its end, the bare type when the waypoint
// limit stops it, and 0 on failure.
uint8_t TLUMEK_Fight::TracePath(int32_t targetRow, int32_t targetColumn, int32_t index,
                                uint8_t kind, int32_t startColumn, int32_t startRow) {
  Human* mover = FighterRecord(kind, index);
  if (!mover || !InGrid(targetRow, targetColumn) || !InGrid(startRow, startColumn)) return 0;
  auto record = [mover](int32_t row, int32_t column) {
    if (mover->WaypointCount >= mover->Waypoints.size()) return;
    mover->Waypoints[mover->WaypointCount++] = {uint8_t(column), uint8_t(row), 0};
  };
  mover->WaypointCount = 0;
  for (size_t w = 1; w <= 5; ++w) mover->Waypoints[w] = {};
  record(targetRow, targetColumn);

  BattleCell end{startRow, startColumn};
  BattleCell blocking;
  if (LineOfSight(targetRow, targetColumn, startRow, startColumn, blocking)) {
    record(startRow, startColumn);
    mover->WaypointIndex = uint8_t(mover->WaypointCount - 1);
    return 5;
  }
  // Flooding from the blocking cell makes the costs fall towards it. If no neighbour of the target
  // was reached, the flood is redone from the start, since the walk needs costs that fall towards
  // its end.
  FloodMoveCost(blocking.row, blocking.column, mover->Camp, 0, mover->MoveRange);
  bool reachable = false;
  for (const auto& d : kMoveSteps) {
    const int32_t r = targetRow + d[0], c = targetColumn + d[1];
    if ((d[0] != 0 || d[1] != 0) && InGrid(r, c) && CellFlagsAt(r, c).Exists &&
        FloodCellAt(r, c).FloodCost < kUnreachable)
      reachable = true;
  }
  if (reachable) end = blocking;
  else FloodMoveCost(startRow, startColumn, mover->Camp, 0, mover->MoveRange);

  // Walk from the target toward the end point, down the costs.
  int32_t a = targetRow, b = targetColumn;
  uint8_t incoming = 0;
  // Each step needs a strictly lower cost, so the walk can't circle. With costs rising by 1 per
  // cell, target (5,5) and end (3,4) go by move 2, then 4: the waypoints are (5,5), (5,4), (3,4)
  // and the result is 8.
  for (;;) {
    for (uint8_t type : kMoveOrder[incoming]) {
      if (a + kMoveSteps[type][0] != end.row || b + kMoveSteps[type][1] != end.column) continue;
      const uint8_t outcome = uint8_t(type + 4);
      const bool atLast = a == mover->Waypoints[mover->WaypointCount - 1].Row &&
                          b == mover->Waypoints[mover->WaypointCount - 1].Column;
      // The end is entered by a turn, so this cell is a corner, unless it was the last one
      // recorded, as the target is at first.
      if (outcome != incoming + 4 && !atLast) record(a, b);
      record(end.row, end.column);
      mover->WaypointIndex = uint8_t(mover->WaypointCount - 1);
      return outcome;
    }
    const uint16_t here = FloodCellAt(a, b).FloodCost;
    uint8_t move = 0;
    for (uint8_t type : kMoveOrder[incoming]) {
      const int32_t r = a + kMoveSteps[type][0], c = b + kMoveSteps[type][1];
      if (!InGrid(r, c) || !CellFlagsAt(r, c).Exists) continue;
      const uint16_t cost = FloodCellAt(r, c).FloodCost;
      if (cost < here && cost < kUnreachable) {
        move = type;
        break;
      }
    }
    if (move == 0) {
      mover->WaypointIndex = uint8_t(mover->WaypointCount - 1);
      return 0;
    }
    if (incoming != 0 && move != incoming) record(a, b);
    a += kMoveSteps[move][0];
    b += kMoveSteps[move][1];
    incoming = move;
    if (mover->WaypointCount >= kWaypointLimit) {
      mover->WaypointIndex = uint8_t(mover->WaypointCount - 1);
      return move;
    }
  }
}

// Within 10 pixels of the current waypoint on both axes, aims at the next one towards index 0, the
// target, where the path ends. Direction is taken between the cells, not from the fighter's
// slightly different position.
void TLUMEK_Fight::AdvanceWaypoint(uint8_t kind, int32_t index) {
  Human* h = FighterRecord(kind, index);
  if (!h || std::abs(h->PosX - h->WaypointX) > 10 || std::abs(h->PosY - h->WaypointY) > 10)
    return;
  if (h->WaypointIndex == 0 || h->WaypointIndex >= h->Waypoints.size()) return;
  const Waypoint& reached = h->Waypoints[h->WaypointIndex];
  const Waypoint& next = h->Waypoints[h->WaypointIndex - 1u];
  if (!InGrid(reached.Row, reached.Column) || !InGrid(next.Row, next.Column)) return;
  const CellRecord& from = CellRecordAt(reached.Row, reached.Column);
  const CellRecord& to = CellRecordAt(next.Row, next.Column);
  h->WaypointX = to.PixelX - 81 - ViewX;
  h->WaypointY = to.PixelY - 91 - ViewY;
  h->Direction = DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, h->Direction);
  --h->WaypointIndex;
}
