// The walk of a fighter once its cell changed: the own fighter's start, the drawn position's
// step along the traced path and the height of a jump along its arc.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"

namespace {

constexpr uint8_t kWalkPlayerSide = 1, kWalkNpcSide = 2;
constexpr uint8_t kOwnWalkCells = 1;
constexpr int32_t kWalkMarks = 1;
constexpr int32_t kLowestJump = -10;
constexpr int32_t kHighestArcStart = 255;
// The arcs of jump kinds 1 and 2: (exponent, factor, lift).
struct JumpArc {
  double exponent, factor;
  int32_t lift;
};
constexpr JumpArc kArcs[] = {{1.8, 0.007, 130}, {2.3, 0.003, 150}};

// Halves to the even neighbour, as the arc's rounding does.
int32_t Nearest(double x) {
  return int32_t(std::nearbyint(x));
}

// One axis of a step toward the waypoint; a step that would pass it is taken back.
void StepAxis(int32_t& pos, int32_t waypoint, int32_t step) {
  if (waypoint > pos) {
    pos += step;
    if (pos > waypoint) pos -= step;
  } else if (waypoint < pos) {
    pos -= step;
    if (pos < waypoint) pos += step;
  }
}

}  // namespace

void TLUMEK_Fight::BeginOwnMove(uint8_t row, uint8_t column) {
  Human& own = Players[0];
  if (own.Arrived == 0) return;
  if (!InGrid(row, column) || !InGrid(own.CellY, own.CellX)) {
    WriteErrorLog("battle: the own walk to cell " + std::to_string(row) + "," +
                  std::to_string(column) + " lies off the field");
    return;
  }
  const CellRecord& from = CellRecordAt(own.CellY, own.CellX);
  const CellRecord& to = CellRecordAt(row, column);
  own.Direction = DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, own.Direction);
  own.DestX = to.PixelX - kAnchorDX - ViewX;
  own.DestY = to.PixelY - kAnchorDY - ViewY;
  // The walk sets out from the cell left, whatever the last path left behind.
  own.WaypointX = from.PixelX - kAnchorDX - ViewX;
  own.WaypointY = from.PixelY - kAnchorDY - ViewY;
  RemoveOccupancy(kOwnWalkCells, own.CellY, own.CellX, own.Camp, 0);
  MarkRange(kWalkMarks, 0);
  own.PrevCellX = own.CellX;
  own.PrevCellY = own.CellY;
  own.CellX = column;
  own.CellY = row;
  AddOccupancy(kOwnWalkCells, row, column, own.Camp, 0);
  own.Arrived = 0;
  PlayersMoved = 1;
}

void TLUMEK_Fight::PlaceOwnFighterAtNpc(int32_t npc) {
  if (npc < 0 || npc >= kSlots) return;
  const Human& n = Npcs[size_t(npc)];
  if (!InGrid(n.CellY, n.CellX)) return;
  Human& own = Players[0];
  const CellRecord& cell = CellRecordAt(n.CellY, n.CellX);
  own.PosX = own.DestX = cell.PixelX - kAnchorDX - ViewX;
  own.PosY = own.DestY = cell.PixelY - kAnchorDY - ViewY;
  // The own fighter's occupancy goes with it: left behind, the cell it left would stay
  // closed to its camp, and its next walk or death would lower the counters of a cell it
  // never raised. A dead fighter holds no cell.
  if (!own.Dead) RemoveOccupancy(kOwnWalkCells, own.CellY, own.CellX, own.Camp, 0);
  own.CellY = n.CellY;
  own.CellX = n.CellX;
  if (!own.Dead) AddOccupancy(kOwnWalkCells, own.CellY, own.CellX, own.Camp, 0);
  own.Direction = n.Direction;
  PlayersMoved = 1;
}

void TLUMEK_Fight::StepTowardWaypoint(uint8_t side, int32_t index) {
  if (side != kWalkPlayerSide && side != kWalkNpcSide) return;
  Human* f = FighterRecord(side, index);
  if (!f) return;
  const int32_t dx = std::abs(f->WaypointX - f->PosX), dy = std::abs(f->WaypointY - f->PosY);
  // The dominant axis moves 9 pixels, the other by the axes' ratio.
  const int32_t ry = dx < dy ? dy / (dx + 1) : 0;
  const int32_t rx = dy < dx ? dx / (dy + 1) : 0;
  StepAxis(f->PosX, f->WaypointX, 8 / (ry + 1) + 1);
  StepAxis(f->PosY, f->WaypointY, 8 / (rx + 1) + 1);
}

void TLUMEK_Fight::UpdateJumpHeight(uint8_t side, int32_t index) {
  if (side != kWalkPlayerSide && side != kWalkNpcSide) return;
  Human* f = FighterRecord(side, index);
  if (!f || f->JumpKind == 0) return;
  f->JumpLeft = Nearest(std::hypot(double(f->DestX - f->PosX), double(f->DestY - f->PosY)));
  const double q = f->JumpLeft / (f->JumpLength + 0.001);
  int32_t h = Nearest((0.5 - std::abs(q - 0.5)) * f->JumpLength * 1.7);
  if (h < 0 || h > kHighestArcStart) h = 0;
  if (f->JumpKind <= std::size(kArcs)) {
    const JumpArc& arc = kArcs[f->JumpKind - 1];
    h = Nearest(h - std::pow(double(h), arc.exponent) * arc.factor) + arc.lift;
  }
  f->JumpHeight = std::max(h, kLowestJump);
}
