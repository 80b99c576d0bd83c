// A fighter whose life fell below 1 is marked dead once: its action, marks and cell are given
// up and the step is told to re-mark and to look at the result.
#include "battle/engine/fighter_death.h"

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/shell_port.h"

namespace {

constexpr int32_t kPlayerSide = 1, kNpcSide = 2;
constexpr uint8_t kOccupyEveryCell = 1;
constexpr uint8_t kFallenMark = 2;
constexpr int32_t kArenaMap = 1736603;
constexpr uint8_t kArenaKind = 14, kCountedNpcsKind = 29;
constexpr int32_t kEscortKinds[] = {39035, 39036, 39037, 42102};
// The kinds whose result does not hang on an escorted NPC.
constexpr uint8_t kNoEscortLossKinds[] = {5, 7, 11, 13, 15};
constexpr uint16_t kEscortLost = 11;
// Only a seasoned role hands the name of its last kill to the next NPC of that kind.
constexpr uint32_t kKillNameExp = 500;

bool JustDied(const Human& h) { return h.InUse && h.Life <= 0 && h.Dead == 0; }

}  // namespace

void ClearDeadFighter(Human& h) {
  h.Life = 0;
  h.Dead = 1;
  h.CurrentAction = 0;
  h.Gauge = 0;
  h.AimCellY = h.AimCellX = 0;
  h.HurtEffect = h.HealEffect = 0;
  h.ActionPhase = 0;
}

void TLUMEK_Fight::CheckDeath(int32_t index, int32_t side) {
  if (index < 0 || index >= kSlots) return;
  if (side == kPlayerSide && JustDied(Players[size_t(index)])) {
    Human& h = Players[size_t(index)];
    if (h.FormationSkill != 0) ReleaseFormation(index);
    if (h.Camp == Players[0].Camp) ReleaseSectMarks(index);
    ClearDeadFighter(h);
    h.HoldsTally = h.TallyFlag = 0;
    h.ActivityStep = h.CounterStep = 0;
    h.ActivityValue = h.CounterValue = 0;
    h.KindRole = 0;
    if (index == 0) PendingCommand = CommandStage = CommandArmed = 0;
    RemoveOccupancy(kOccupyEveryCell, h.CellY, h.CellX, h.Camp, 0);
    // A mercenary falls with its master, at its own next check.
    if (h.LinkedNpc >= 0 && h.LinkedNpc < kSlots &&
        Npcs[size_t(h.LinkedNpc)].NpcKind == Human::kMercenaryKind) {
      Npcs[size_t(h.LinkedNpc)].Life = 0;
    }
    PlayersMoved = 1;
  } else if (side == kNpcSide && JustDied(Npcs[size_t(index)])) {
    Human& h = Npcs[size_t(index)];
    ClearDeadFighter(h);
    h.TargetIndex = -1;
    if ((BattleKind == kArenaKind && MapId == kArenaMap) || BattleKind == kCountedNpcsKind)
      h.TrailMark = kFallenMark;
    if (BattleKind == kCountedNpcsKind && BattleScreen) --BattleScreen->LivingNpcs;
    if (IsLargeSeaMonster(h.NpcKind)) WreckShaking = 0;
    h.Statuses.fill(0);
    RemoveOccupancy(kOccupyEveryCell, h.CellY, h.CellX, h.Camp, h.SizeKind);
    if (h.Camp != Players[0].Camp && h.LinkId == 0 &&
        uint32_t(uint64_t(Reach<ShellPort>().OwnRoleState().totalCombatExp)) > kKillNameExp) {
      LastKillKind = h.NpcKind;
      LastKillName = h.Name;
    }
    if (!ListHas(kNoEscortLossKinds, BattleKind) && ListHas(kEscortKinds, h.NpcKind) &&
        h.LinkId == Players[0].ManId) {
      SetResultCode(kEscortLost);
      ResultTimer.Reset();
    }
    NpcsMoved = 1;
  } else {
    return;
  }
  ForceResult = RosterChanged = ResultCheckRequest = 1;
}
