// A thinking NPC's turn carried out: it strikes its target when in reach (the action chosen,
// resolved, faced and reported as 215), else walks toward one of the nine cells around it.
#include <algorithm>
#include <iterator>
#include <optional>

#include "base/shared_random.h"
#include "battle/engine/ai_action_choice.h"
#include "battle/engine/ai_target_rules.h"
#include "battle/engine/attack_reach.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"

namespace {

constexpr uint8_t kPlayerTarget = TLUMEK_Fight::kPlayerTarget,
                  kNpcTarget = TLUMEK_Fight::kNpcTarget,
                  kObjectTarget = TLUMEK_Fight::kObjectTarget,
                  kLargeObjectTarget = TLUMEK_Fight::kLargeObjectTarget;
// Battles with safe zones: nobody strikes from or into a safe-zone row.
constexpr int32_t kZonedKinds[] = {5, 11, 13, 15, 19, 22, 23, 24, 25, 26, 31};
constexpr int32_t kLastCell = kGridSide - 1;

bool OnGrid(int32_t row, int32_t column) {
  return row >= 0 && row <= kLastCell && column >= 0 && column <= kLastCell;
}

// The cell of a target by its kind; none for an unknown kind, an index out of its table or an
// object anchored off the grid.
std::optional<GridPoint> TargetCell(const TLUMEK_Fight& f, uint8_t kind, int32_t index) {
  GridPoint p;
  if (kind == kPlayerTarget || kind == kNpcTarget) {
    if (index < 0 || index >= f.MergedCount()) return std::nullopt;
    const Human& h = f.Fighters[size_t(index)];
    p = {h.CellY, h.CellX};
  } else if (kind == kObjectTarget) {
    if (index < 0 || index >= kBattleObjects) return std::nullopt;
    const BattleObject& o = f.BattleObjects[size_t(index)];
    p = {o.Row, o.Col};
  } else if (kind == kLargeObjectTarget) {
    if (index < 0 || index >= kLargeObjects) return std::nullopt;
    const LargeObject& o = f.LargeObjects[size_t(index)];
    p = {o.Row, o.Col};
  } else {
    return std::nullopt;
  }
  if (!OnGrid(p.row, p.column)) return std::nullopt;
  return p;
}

bool AnyDirectionShape(int32_t shape) {
  return shape == 0 || shape == 5;
}

// Test A: in reach, not on the cell itself, not fleeing on a horse, neither end in a safe zone,
// and a shape usable in any direction.
bool StrikesAnyDirection(const TLUMEK_Fight& f, const Human& n, int32_t target, int32_t d,
                         int32_t reach) {
  if (d > reach || d <= 0 || n.HorseFleeing != 0 || !AnyDirectionShape(n.ReachShape)) return false;
  if (std::ranges::find(kZonedKinds, int32_t(f.BattleKind)) == std::end(kZonedKinds)) return true;
  if (f.IsSafeZoneCell(n.CellY)) return false;
  if (target == -1 || (n.TargetKind != kPlayerTarget && n.TargetKind != kNpcTarget)) return true;
  const std::optional<GridPoint> cell = TargetCell(f, n.TargetKind, target);
  return !cell || !f.IsSafeZoneCell(cell->row);
}

// Test B: a shape bound to rows and columns reaches a stored target on the NPC's row or column
// (an object by its own cell).
bool StrikesInLine(const TLUMEK_Fight& f, const Human& n, int32_t d, int32_t reach) {
  if (d > reach || AnyDirectionShape(n.ReachShape) || n.TargetIndex == -1) return false;
  const std::optional<GridPoint> cell = TargetCell(f, n.TargetKind, n.TargetIndex);
  return cell && (cell->column == n.CellX || cell->row == n.CellY);
}

// The strike refused by the profile or by an action still running: the NPC only turns.
bool StrikeGated(const AiProfile& p, const Human& n) {
  return p[kAiPassive] != 0 || (p[kAiStrikeGate] == 1 && n.HurtEffect == 0) ||
         p[kAiStrikeGate] > 1 || n.CurrentAction != 0;
}

void FaceTarget(const TLUMEK_Fight& f, Human& n, int32_t target) {
  if (n.TargetKind == kPlayerTarget || n.TargetKind == kNpcTarget) {
    if (target < 0 || target >= f.MergedCount()) return;
    const Human& t = f.Fighters[size_t(target)];
    n.Direction = DirectionTo(n.PosX, n.PosY, t.PosX, t.PosY, n.Direction);
    return;
  }
  const std::optional<GridPoint> cell = TargetCell(f, n.TargetKind, target);
  if (!cell) return;
  const CellRecord& r = f.CellRecordAt(cell->row, cell->column);
  n.Direction =
      DirectionTo(n.PosX + 81, n.PosY + 91, r.PixelX - f.ViewX, r.PixelY - f.ViewY, n.Direction);
}

// The target's cell and the cell the action is centred on (a special attack on the NPC itself).
void SetActionCells(const TLUMEK_Fight& f, Human& n, int32_t target) {
  const std::optional<GridPoint> cell = TargetCell(f, n.TargetKind, target);
  if (cell) {
    n.TargetCellX = n.TargetCellX2 = uint8_t(cell->column);
    n.TargetCellY = n.TargetCellY2 = uint8_t(cell->row);
  }
  const bool special = n.CurrentAction == kAiSpecialAttack;
  n.AimCellX = special ? n.CellX : n.TargetCellX;
  n.AimCellY = special ? n.CellY : n.TargetCellY;
}

}  // namespace

void TLUMEK_Fight::AiExecuteAction(int32_t slot, int32_t target, int32_t& distance) {
  if (slot < 0 || slot >= kSlots) return;
  Human& n = Npcs[size_t(slot)];
  const AiProfile& p = n.AiProfileCopy;
  ApplyAiTargetRules(*this, slot, target);
  if (n.TargetIndex != -1) {
    const std::optional<GridPoint> stored = TargetCell(*this, n.TargetKind, n.TargetIndex);
    if (stored) distance = CellDistance(n.CellY, n.CellX, stored->row, stored->column);
  }
  const int32_t reach = p[kAiAttackReach];
  if (!StrikesAnyDirection(*this, n, target, distance, reach) &&
      !StrikesInLine(*this, n, distance, reach)) {
    if (p[kAiStationary] != 0 || p[kAiAnchored] != 0) return;
    const std::optional<GridPoint> cell = TargetCell(*this, n.TargetKind, target);
    if (!cell) return;
    const uint8_t x = uint8_t(cell->column + SharedRandom(3) - 1);
    const uint8_t y = uint8_t(cell->row + SharedRandom(3) - 1);
    return NpcPerformAction(slot, y, x);
  }
  const bool strikes = !StrikeGated(p, n);
  if (strikes) {
    ChooseAiAction(*this, slot, distance);
    ExecuteSkill(1, slot);
    n.Gauge = 0;
    n.ActionPhase = 1;
    SetActionCells(*this, n, target);
  }
  FaceTarget(*this, n, target);
  // Only a strike begun now is reported: an action still running was reported when it began.
  if (strikes && n.CurrentAction >= kAiNormalAttack && n.CurrentAction <= kAiHealing)
    SendBattleCommand(215, 1, slot);
}
