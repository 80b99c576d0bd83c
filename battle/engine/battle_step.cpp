// The battle's heartbeat: one logic step per drawn frame, then the gauges, the animation clock,
// the dialogue and the view.
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"

namespace {

constexpr uint32_t kResultRecheckMs = 15000;

}  // namespace

uint8_t TLUMEK_Fight::Step() {
  if (StepHalted != 0) return StepHalted;
  // An own attack held back for the wait after the previous one leaves once the wait is over.
  SendHeldBattleAction();
  LogicStep();
  AdvanceGauges();
  LogicTimer.Restart();
  if (BattleScreen && BattleScreen->ObjectsPlaced == 0) MarkObjectsNearHall();
  AdvanceAnimation(false);
  PlayTalk();
  ScrollView();
  SnapFighters();
  return 0;
}

void TLUMEK_Fight::LogicStep() {
  if (ListStale) RebuildFighterList();
  TickDamageColumns();
  TickRiseSlots();
  TickActivityLabels();
  TickSkillLabels();
  TickJumpTexts();
  TickNoteTexts();
  CheckPickups();
  RunNpcAi();
  if (PlayersMoved || NpcsMoved) MarkCommandRange();
  RunTowerFire();
  CheckForcedResult();
  if (FormationOn && (PlayersMoved || LookChanged)) CheckFormation();
  if (RosterChanged || PlayersMoved || NpcsMoved || FrameChanged) UpdateFighterMarks();
  if (ResultCheckRequest || ForceResult || ResultCheckHeld ||
      (ResultCode() != 0 && ResultTimer.ElapsedMs() > kResultRecheckMs)) {
    UpdateResult();
  }
  RebuildFighterList();
  ListStale = RosterChanged = ResultCheckRequest = LookChanged = PlayersMoved = NpcsMoved = 0;
  FrameChanged = 0;
  // A hot key's lock on field clicks lasts one step; nothing else would ever lift it.
  InputLockA = InputLockB = 0;
}
