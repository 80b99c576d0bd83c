// One walk of an NPC toward a cell, as the AI decided it: the step cell drawn and tested, the
// rules that keep the NPC where it is, the facing, the path, the occupancy, the gauge and the
// report. The cell changes at once; the drawn position follows over the next steps.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/file_log.h"
#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/engine/npc_stay_rules.h"
#include "battle/engine/npc_table_values.h"

namespace {

constexpr uint8_t kWalkerArray = 2;
constexpr uint8_t kWalkAllCells = 1;
constexpr uint8_t kWalkAction = 1;
constexpr uint8_t kReadyAgain = 43;
// Close to the target an NPC steps at most 3 cells along an axis.
constexpr int32_t kNearTarget = 6;
constexpr int32_t kShortStepRange = 4, kShortStepFrom = 5;
// At most 11 draws of a step that lines up with the target, at most 4 passes of the tests.
constexpr int32_t kAlignDraws = 10;
constexpr int32_t kLastPass = 3, kStay = 4;
constexpr int32_t kHesitation = 3;
constexpr uint8_t kLineUpTarget = 1;
constexpr int32_t kStraightShapes[] = {0, 5};  // shapes that need no straight line
constexpr uint8_t kGoalKind = 5, kSeaKind = 8;
constexpr int32_t kGoalSeekers[] = {47001, 48001, 49001};
constexpr int32_t kFirstMonster = 50001, kLastMonster = 50005;
constexpr int32_t kFirstFollower = 43002, kLastFollower = 43999;
constexpr uint8_t kGuardStance = 5;
constexpr uint8_t kOpenCellStances[] = {4, 6, 7};
constexpr int32_t kNeverWeak[] = {50001, Human::kMercenaryKind};
constexpr int32_t kStrongRating = 1000000;
constexpr uint16_t kStrongSkillLevel = 100;

// One coordinate of a random step: toward the target by 0 .. range - 1 cells.
int32_t DrawAxis(int32_t own, int32_t target, int32_t range) {
  if (target < own) return own - SharedRandom(range);
  if (target > own) return own + SharedRandom(range);
  return target;
}

// A weak NPC far from its target hesitates: fewer tries, and no quick second turn.
bool IsWeakFarNpc(const Human& n, int32_t distance) {
  if (distance < kNearTarget || n.LinkId != 0 || ListHas(kNeverWeak, n.NpcKind)) return false;
  const auto strength = NpcRowStrength(n.NpcRow);
  return strength && strength->Rating < kStrongRating &&
         strength->FirstSkillLevel < kStrongSkillLevel;
}

}  // namespace

void TLUMEK_Fight::NpcPerformAction(int32_t npc, uint8_t targetY, uint8_t targetX) {
  if (npc < 0 || npc >= kSlots) return;
  Human& n = Npcs[size_t(npc)];
  if (!InGrid(n.CellY, n.CellX)) {
    WriteErrorLog("battle: NPC " + std::to_string(npc) + " walks from off the field");
    return;
  }
  FloodMoveCost(n.CellY, n.CellX, n.Camp, 0, n.MoveRange);
  const int32_t floodRadius = MoveFloodRadius(n.MoveRange);
  const int32_t distance = CellDistance(n.CellY, n.CellX, targetY, targetX);
  const int32_t range =
      distance > kNearTarget || n.MoveRange < kShortStepFrom ? n.MoveRange : kShortStepRange;
  const bool weak = IsWeakFarNpc(n, distance);

  // The target fighter an NPC with a straight-line action tries to line up with.
  const Human* lineUp = nullptr;
  if (!ListHas(kStraightShapes, n.ReachShape) && n.TargetKind == kLineUpTarget &&
      n.TargetIndex >= 0 && n.TargetIndex < MergedCount()) {
    lineUp = &Fighters[size_t(n.TargetIndex)];
  }
  const Human* master = n.NpcKind >= kFirstFollower && n.NpcKind <= kLastFollower &&
                                n.LinkId != 0 && n.LinkIndex >= 0 && n.LinkIndex < kSlots
                            ? &Players[size_t(n.LinkIndex)]
                            : nullptr;

  int32_t stepY = n.CellY, stepX = n.CellX;
  int32_t tries = 0;
  for (bool stop = false;;) {
    for (int32_t draws = 1;; ++draws) {
      stepX = DrawAxis(n.CellX, targetX, range);
      stepY = DrawAxis(n.CellY, targetY, range);
      if (!lineUp || stepX == lineUp->CellX || stepY == lineUp->CellY || draws > kAlignDraws)
        break;
    }
    // A step past an edge of the field stops at the edge.
    stepX = std::clamp(stepX, 0, LastCell());
    stepY = std::clamp(stepY, 0, LastCell());
    if (BattleKind == kGoalKind && ListHas(kGoalSeekers, n.NpcKind) &&
        (GoalCellX != 0 || GoalCellY != 0) &&
        CellDistance(GoalCellY, GoalCellX, n.CellY, n.CellX) <= range) {
      stepY = GoalCellY;
      stepX = GoalCellX;
    }
    uint8_t fled = 0, row = uint8_t(stepY), column = uint8_t(stepX);
    TakeHorseFleeCell(npc, fled, row, column);
    if (fled) stop = true;
    if (BattleKind == kSeaKind && n.NpcKind >= kFirstMonster && n.NpcKind <= kLastMonster)
      AdjustMonsterStep(npc, row, column);
    stepY = row;
    stepX = column;
    if (master && n.AiBehaviour == kGuardStance) {
      uint8_t followY = master->CellY, followX = master->CellX;
      StepToward(master->Direction, followY, followX);
      if (CellDistance(followY, followX, n.CellY, n.CellX) <= range && n.CellY != followY &&
          n.CellX != followX) {
        stepY = followY;
        stepX = followX;
      }
    } else if (master && ListHas(kOpenCellStances, n.AiBehaviour)) {
      const BattleCell open = FindFreeCellNear(npc);
      if (CellDistance(open.row, open.column, n.CellY, n.CellX) <= range) {
        stepY = open.row;
        stepX = open.column;
      }
    }
    if (weak) tries += SharedRandom(kHesitation);
    ++tries;
    // A cell outside the flooded square holds no cost of this turn.
    const bool accepted = InGrid(stepY, stepX) && CellFlagsAt(stepY, stepX).Exists &&
                          std::abs(stepY - n.CellY) <= floodRadius &&
                          std::abs(stepX - n.CellX) <= floodRadius &&
                          FloodCellAt(stepY, stepX).FloodCost <= n.MoveRange &&
                          (n.Camp >= CellRecord::kCamps ||
                           CellRecordAt(stepY, stepX).CampOccupancy[n.Camp] <= n.MoveRange);
    if (accepted || stop || tries > kLastPass) break;
  }
  if (NpcStaysOnCell(*this, n, stepY, stepX)) tries = kStay;
  // No accepted cell within the passes, or a rule against it: the NPC stays.
  if (tries >= kStay) {
    stepY = n.CellY;
    stepX = n.CellX;
  }

  const bool staying = stepY == n.CellY && stepX == n.CellX;
  if (staying) {
    n.Gauge = weak ? 0 : kReadyAgain;
  } else {
    n.Gauge = 0;
    n.CurrentAction = kWalkAction;
  }
  if (n.Arrived == 0) return;

  const CellRecord& from = CellRecordAt(n.CellY, n.CellX);
  const CellRecord& to = CellRecordAt(stepY, stepX);
  n.NewDirection = DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, n.Direction);
  n.DestX = to.PixelX - kAnchorDX - ViewX;
  n.DestY = to.PixelY - kAnchorDY - ViewY;
  RemoveOccupancy(kWalkAllCells, n.CellY, n.CellX, n.Camp, n.SizeKind);
  if (!staying || n.NewDirection != n.Direction) {
    TracePath(stepY, stepX, npc, kWalkerArray, n.CellX, n.CellY);
    // The walk sets out from the cell left, whatever the last path left behind.
    n.WaypointX = from.PixelX - kAnchorDX - ViewX;
    n.WaypointY = from.PixelY - kAnchorDY - ViewY;
    n.CellY = uint8_t(stepY);
    n.CellX = uint8_t(stepX);
    n.Direction = n.NewDirection;
    Human& own = Players[0];
    if (n.NpcKind == Human::kMercenaryKind && n.LinkId != 0 && n.LinkId == own.ManId) {
      PlaceOwnFighterAtNpc(npc);
      SendBattleCommand(211, own.CellY, own.CellX);
    } else {
      SendBattleCommand(212, 1, npc);
    }
  }
  AddOccupancy(kWalkAllCells, n.CellY, n.CellX, n.Camp, n.SizeKind);
  NpcsMoved = 1;
  n.Arrived = 0;
}
