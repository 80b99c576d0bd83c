// The marks the field shows while the player chooses a command and its aim: the cells the own
// fighter may walk or jump to, the cells the pending command may be aimed at, and the cells the
// aimed command covers; the aim under the mouse; and the ring of cells where fighters fell.
#include <algorithm>

#include "base/list_has.h"
#include "battle/engine/attack_reach.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/formation_table.h"
#include "battle/stage/diamond_grid.h"

namespace {

constexpr uint8_t kMoveCommand = 1, kJumpCommand = 18;
// The commands aimed at a cell.
constexpr uint8_t kAimedCommands[] = {2, 3, 4, 5, 6, 17, 19, 20, 27};
// The skill commands whose area is also measured from the own cell, for these shapes.
constexpr uint8_t kOwnCellAreaCommands[] = {3, 27};
constexpr int32_t kOwnCellAreaShapes[] = {0, 1, 2, 3, 4, 6, 7, 9};
// The ground a fighter can stand on.
constexpr uint8_t kStandableTerrain[] = {0, 1, 5};
// Battle kinds with a safe zone.
constexpr uint8_t kSafeZoneKinds[] = {5, 11, 13, 15};
// The siege buildings' see-through follows the walk marks in these kinds.
constexpr uint8_t kSeeThroughKinds[] = {5, 11, 12, 13, 15};
constexpr uint8_t kNoWalkMarkKinds[] = {6, 10};
constexpr int32_t kFormationRadius = 2, kOtherModeRadius = 10;
constexpr int32_t kMaxAimByte = 255;

enum MarkMode : int32_t {
  kFollowMouse = 0,
  kWalk = 1,
  kAim = 2,
  kAll = 3,
  kFormation = 4,
  kEffect = 5,
  kJump = 8,
};

int32_t RadiusOf(const Human& own, int32_t mode) {
  switch (mode) {
    case kWalk: return own.MoveRange;
    case kAim:
    case kEffect: return own.Reach;
    case kAll: return std::max(own.Reach, own.MoveRange);
    case kFormation: return kFormationRadius;
    case kJump: return own.JumpRange;
    default: return kOtherModeRadius;
  }
}

GridPoint CellOf(const Human& fighter) { return {fighter.CellY, fighter.CellX}; }

// A walk or jump mark: the pending command, a ready own fighter, the flood's cost within the
// range, standable ground and few enough fighters of the own camp around.
void SetWalkMark(TLUMEK_Fight& fight, int32_t row, int32_t column, uint8_t command, uint8_t range,
                 bool jump) {
  const Human& own = fight.Players[0];
  CellRecord& cell = fight.CellRecordAt(row, column);
  // A camp past the counters has no occupancy to weigh: such a cell is not offered.
  const bool counted = own.Camp < CellRecord::kCamps;
  cell.MoveMark = fight.PendingCommand == command && fight.CommandArmed == 0 && own.Arrived != 0 &&
                  own.Dead == 0 && fight.FloodCellAt(row, column).FloodCost <= range &&
                  ListHas(kStandableTerrain, cell.Terrain) && counted &&
                  cell.CampOccupancy[own.Camp] <= own.MoveRange &&
                  (!jump || fight.CellFlagsAt(row, column).MoveCost <= own.MoveRange);
  if (cell.MoveMark) fight.MoveMarked = 1;
  fight.ClearZoneMoveMark(row, column);
}

}  // namespace

void TLUMEK_Fight::MarkRange(int32_t mode, int32_t fighterIndex) {
  if (mode == kFollowMouse) {
    PrevAimX = AimX;
    PrevAimY = AimY;
    const BattleCell aim =
        ScreenToCell(DiamondFrame{FieldHeight, FieldWidth, ViewY, ViewX}, MouseX, MouseY);
    // Far past the grid the aim stays past it rather than wrapping onto a real cell.
    AimX = uint8_t(std::min(aim.column, kMaxAimByte));
    AimY = uint8_t(std::min(aim.row, kMaxAimByte));
    return;
  }
  if (fighterIndex < 0 || fighterIndex >= kPlayerSlots) return;
  const Human& own = Players[0];
  const int32_t radius = RadiusOf(own, mode);
  const bool aiming = mode == kAim || mode == kAll || mode == kEffect;
  if (ListHas(kNoWalkMarkKinds, BattleKind) && (mode == kWalk || mode == kJump)) return;
  if (aiming) {
    ClearObjectEffectMarks();
    ClearLargeObjectEffectMarks();
  }
  const Human& centre = Players[fighterIndex];
  const CellSquare square = ClippedSquare(centre.CellY, centre.CellX, radius);
  for (int32_t row = square.top; row <= square.bottom; ++row) {
    for (int32_t column = square.left; column <= square.right; ++column) {
      if (!CellFlagsAt(row, column).Exists) continue;
      CellRecord& cell = CellRecordAt(row, column);
      if (mode != kJump) {
        cell.PixelX = cell.BaseX + ViewX;
        cell.PixelY = cell.BaseY + ViewY;
      }
      switch (mode) {
        case kWalk: MarkMoveCell(row, column); break;
        case kAim: MarkAttackCell(row, column); break;
        case kAll:
          MarkMoveCell(row, column);
          MarkAttackCell(row, column);
          MarkEffectCell(row, column);
          break;
        case kFormation:
          MarkFormationCell(row, column, cell.PixelX, cell.PixelY, fighterIndex);
          break;
        case kEffect: MarkEffectCell(row, column); break;
        case kJump: MarkJumpCell(row, column); break;
        default: break;
      }
    }
  }
  ZonePostPass();
}

void TLUMEK_Fight::ZonePostPass() {
  const bool walking = PendingCommand == kMoveCommand || PendingCommand == kJumpCommand;
  if (ListHas(kSeeThroughKinds, BattleKind) && walking) UpdateObjectSeeThrough();
}

void TLUMEK_Fight::MarkCommandRange() {
  if (PendingCommand != kMoveCommand && PendingCommand != kJumpCommand) return;
  const Human& own = Players[0];
  const bool jump = PendingCommand == kJumpCommand;
  FloodMoveCost(own.CellY, own.CellX, own.Camp, jump ? 1 : 0, own.MoveRange);
  MarkRange(jump ? kJump : kWalk, 0);
}

void TLUMEK_Fight::MarkMoveCell(int32_t row, int32_t column) {
  SetWalkMark(*this, row, column, kMoveCommand, Players[0].MoveRange, false);
}

void TLUMEK_Fight::MarkJumpCell(int32_t row, int32_t column) {
  SetWalkMark(*this, row, column, kJumpCommand, Players[0].JumpRange, true);
}

void TLUMEK_Fight::MarkAttackCell(int32_t row, int32_t column) {
  const Human& own = Players[0];
  CellRecord& cell = CellRecordAt(row, column);
  if (own.CurrentAction == 0 && own.Arrived != 0 && CellFlagsAt(row, column).Exists != 0 &&
      CommandArmed == 0) {
    cell.RangeMark = ListHas(kAimedCommands, PendingCommand) &&
                     FloodCellAt(row, column).FloodCost <= kUnreachable &&
                     InTargetReach({row, column}, CellOf(own), PendingCommand, 1, 0);
    if (cell.RangeMark) RangeMarked = RangeMarkedToo = 1;
  } else if (own.CurrentAction == 0) {
    cell.RangeMark = 0;
  }
  // While an action is carried out the marks stay as they are.
  if (cell.RangeMark && !IsSafeZoneCell(own.CellY) && IsSafeZoneCell(row)) {
    cell.RangeMark = 0;
    SafeZoneRefused = 1;
  }
  MarkObjectsInAttackRange(row, column);
  MarkLargeObjectInRange(row, column);
}

void TLUMEK_Fight::MarkEffectCell(int32_t row, int32_t column) {
  const Human& own = Players[0];
  CellRecord& cell = CellRecordAt(row, column);
  cell.EffectMark = 0;
  // An aim past the grid is out of range.
  const bool aimInRange = InGrid(AimY, AimX) && CellRecordAt(AimY, AimX).RangeMark != 0;
  if (own.CurrentAction == 0 && own.Arrived != 0 && CellFlagsAt(row, column).Exists != 0 &&
      CommandArmed == 0 && cell.RangeMark != 0 && aimInRange &&
      ListHas(kAimedCommands, PendingCommand)) {
    const GridPoint p{row, column}, aim{AimY, AimX};
    if (InEffectArea(p, aim, aim, PendingCommand, 1, 0)) {
      cell.EffectMark = 1;
    } else if (ListHas(kOwnCellAreaCommands, PendingCommand) &&
               ListHas(kOwnCellAreaShapes, own.ReachShape) &&
               InEffectArea(p, CellOf(own), aim, PendingCommand, 1, 0)) {
      cell.EffectMark = 1;
    }
  }
  MarkObjectsInEffectArea(row, column);
  MarkLargeObjectInEffect(row, column);
  if (IsSpecialItemInEffect(row, column)) ZoneHit = 1;
}

void TLUMEK_Fight::MarkFormationCell(int32_t row, int32_t column, int32_t /*x*/, int32_t /*y*/,
                                     int32_t fighterIndex) {
  SetFormationCell(row, column, fighterIndex);
}

int32_t TLUMEK_Fight::CountFormationCells() {
  const Human& own = Players[0];
  const bool zoned = ListHas(kSafeZoneKinds, BattleKind);
  int32_t count = 0;
  if (zoned || !IsSiegeMap(MapId)) {
    const int32_t last = LastCell();
    for (int32_t row = 0; row <= last; ++row) {
      if (IsSafeZoneCell(row)) continue;
      for (int32_t column = 0; column <= last; ++column) {
        const CellRecord& cell = CellRecordAt(row, column);
        if (CellFlagsAt(row, column).Exists && cell.FormationMark && cell.FormationCamp == own.Camp)
          ++count;
      }
    }
  }
  if (own.FormationSkill != 0 && count < FormationMembersNeeded(own.FormationSkill)) FormationShort = 1;
  return count;
}

void TLUMEK_Fight::AddTrailMark(uint8_t side, int32_t index) {
  const Human* fallen = FighterRecord(side, index);
  if (fallen == nullptr || fallen->Dead == 0) return;
  // A position past the ring starts it again rather than writing beyond it.
  if (TrailPos >= kTrailEntries) TrailPos = 0;
  Trail[TrailPos] = {fallen->CellX, fallen->CellY, fallen->TrailMark,
                     uint8_t(fallen->CellX + fallen->CellY + fallen->Direction)};
  TrailPos = TrailPos >= kTrailEntries - 1 ? 0 : TrailPos + 1;
}
