// The NPCs' share of the logic step: walking ones go on and land on their cells, standing ones
// are offered an AI turn (at most about 40 a step) and then face the nearest enemy.
#include <cstdlib>

#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr uint8_t kNpcArray = 2;
constexpr uint8_t kWalking = 1;
constexpr int32_t kTurnsPerStep = 40;
constexpr size_t kParalysed = 3, kSealed = 6, kUnconscious = 9;
constexpr uint8_t kWarKind = 19;
constexpr size_t kWarStatus1 = 0, kWarStatus6 = 5;
// NPC kinds that never think, and two that only think while they have more than 1 life.
constexpr bool NeverThinks(int32_t kind) {
  return (kind >= 44009 && kind <= 44013) || (kind >= 44019 && kind <= 44021);
}
constexpr int32_t kFragileKinds[] = {60236, 60237};
constexpr int32_t kFragileLife = 2;
// NPC kinds that keep their facing.
constexpr int32_t kFixedFacingKinds[] = {42102, Human::kMercenaryKind, 44001, 44002, 44008};
constexpr int32_t kFixedFacingFirst = 47001, kFixedFacingLast = 49999;
constexpr uint32_t kFacingPauseMs = 1500;
constexpr int32_t kFacingReach = 10;

bool HasGoalCell(const CampRule& rule) {
  return rule.RuleGoalX != 0 && rule.RuleGoalY != 0;
}

int32_t Distance(const Human& a, const Human& b) {
  return std::abs(int32_t(a.CellY) - int32_t(b.CellY)) +
         std::abs(int32_t(a.CellX) - int32_t(b.CellX));
}

}  // namespace

void TLUMEK_Fight::RunNpcAi() {
  if (BattleScreen && BattleScreen->GaugesHeld) return;
  bool turnsOver = false;
  for (int32_t i = 0; i < std::min<int32_t>(NpcCount, kSlots); ++i) {
    Human& n = Npcs[size_t(i)];
    if (!n.InUse || n.Dead) continue;
    if (n.Arrived == 0) {
      AdvanceWaypoint(kNpcArray, i);
      StepTowardWaypoint(kNpcArray, i);
      UpdateJumpHeight(kNpcArray, i);
      if (n.Arrived == 0 && std::abs(n.PosX - n.DestX) <= kLandingPx &&
          std::abs(n.PosY - n.DestY) <= kLandingPx) {
        LandNpc(i);
      }
    }
    // An NPC that just landed stands already: its turn may come in the same step.
    if (n.Arrived != 1) continue;
    CheckHorseFled(i);
    if (!n.InUse) continue;  // a horse that just left takes no turn
    if (turnsOver || !AiTurnOffered(i)) continue;
    // A war battle's held NPC holds every later one's turn in this step too.
    const uint8_t warHold = BattleScreen ? BattleScreen->WarHold : 0;
    if (BattleKind == kWarKind &&
        (n.WarEffects[kWarStatus1] == 1 || n.WarEffects[kWarStatus6] == 1 || warHold == 1)) {
      turnsOver = true;
      continue;
    }
    AiDecide(i);
    FaceNearestEnemy(i);
  }
}

void TLUMEK_Fight::LandNpc(int32_t slot) {
  Human& n = Npcs[size_t(slot)];
  n.Arrived = 1;
  n.JumpKind = 0;
  if (n.CurrentAction == kWalking) n.CurrentAction = 0;
  if (InGrid(n.CellY, n.CellX)) {
    const CellRecord& cell = CellRecordAt(n.CellY, n.CellX);
    n.PosX = cell.PixelX - kAnchorDX - ViewX;
    n.PosY = cell.PixelY - kAnchorDY - ViewY;
  }
  n.RestX = n.PosX;
  n.RestY = n.PosY;
  TriggerTrapsAt(n.CellY, n.CellX, n.Camp);
  if (HasGoalCell(CampRules[0]) || HasGoalCell(CampRules[1])) UpdateResult();
  NpcsMoved = 1;
}

bool TLUMEK_Fight::AiTurnOffered(int32_t slot) const {
  const Human& n = Npcs[size_t(slot)];
  if (!Commute || !Commute->connected || Reach<ShellPort>().ServerSaving()) return false;
  if (GmOverlay != 0 || EndNoticed != 0 || AiPaused != 0) return false;
  // With more than 40 NPCs each is offered a turn with the chance 40 / NpcCount.
  if (SharedRandom(NpcCount) >= kTurnsPerStep) return false;
  if (n.Statuses[kParalysed] || n.Statuses[kSealed] || n.Statuses[kUnconscious]) return false;
  if (NeverThinks(n.NpcKind)) return false;
  return !ListHas(kFragileKinds, n.NpcKind) || n.Life >= kFragileLife;
}

void TLUMEK_Fight::FaceNearestEnemy(int32_t slot) {
  Human& n = Npcs[size_t(slot)];
  if (!NpcThinker || ListHas(kFixedFacingKinds, n.NpcKind) ||
      (n.NpcKind >= kFixedFacingFirst && n.NpcKind <= kFixedFacingLast)) {
    return;
  }
  if (n.Camp == 0 || n.HurtEffect != 0 || n.CurrentAction == kWalking) return;
  if (!AiShouldAct(slot)) return;
  const int32_t best = FacingTarget(slot);
  if (best < 0) return;
  const Human& f = Fighters[size_t(best)];
  n.Direction = DirectionTo(n.PosX, n.PosY, f.PosX, f.PosY, n.Direction);
}

int32_t TLUMEK_Fight::FacingTarget(int32_t slot) const {
  const Human& n = Npcs[size_t(slot)];
  const auto merged = MergedFighters();
  // Only a fighter target is a merged index; an object target faces no fighter.
  const bool fighterTarget = n.TargetKind == kPlayerTarget || n.TargetKind == kNpcTarget;
  int32_t best = fighterTarget && n.TargetIndex >= 0 && n.TargetIndex < int32_t(merged.size())
                     ? n.TargetIndex
                     : -1;
  if (!fighterTarget || TalkTimer.ElapsedMs() <= kFacingPauseMs ||
      (BattleScreen && BattleScreen->GaugesHeld)) {
    return best;
  }
  for (int32_t j = 0; j < int32_t(merged.size()); ++j) {
    const Human& f = merged[size_t(j)];
    if (!f.InUse || f.Dead || f.Camp == n.Camp) continue;
    const int32_t d = Distance(f, n);
    if (d > kFacingReach) continue;
    if (best == -1 || Distance(merged[size_t(best)], n) > d) best = j;
  }
  return best;
}
