// The battle's result for the own player: the end rules give a result code, the code waits
// (15 s, or 1 s when the player asked to leave) so a returning fighter can still withdraw it,
// then it is reported once and marked reported by adding 1,000.
#include <cstdint>
#include <optional>

#include "base/id_ranges.h"
#include "base/list_has.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "net/requests_family_misc.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint32_t kOpeningGuardMs = 5000;
constexpr uint32_t kResultWaitMs = 15000, kLeaveEarlyWaitMs = 1000;
constexpr uint16_t kReported = 1000;
constexpr uint16_t kOwnDeath = 1, kWatchOver = 3, kForcedEnd = 6, kOwnSideFell = 11,
                   kOtherSideFell = 22, kLeave = 33;
constexpr uint8_t kWatchJoin = 6;
constexpr uint8_t kRaceFinished = 17;

constexpr IdRange kNoEliminationKinds[] = {{5, 5}, {7, 7}, {19, 21}, {23, 29}, {31, 31}};
constexpr IdRange kNoRecordRuleKinds[] = {{5, 5}, {7, 7}, {11, 11}, {13, 13}, {15, 15}, {28, 29}};
// The fall rule: besides these, the kinds without alive counts skip it.
constexpr IdRange kNoFallKinds[] = {{5, 5}, {7, 7}, {28, 29}};
constexpr IdRange kNoLifeModeKinds[] = {{5, 5},   {7, 7},   {11, 11}, {13, 13},
                                        {15, 15}, {19, 19}, {22, 26}, {31, 31}};
constexpr IdRange kNoSoloReportKinds[] = {{5, 5}, {7, 7}, {11, 11}, {13, 13}, {15, 15}, {20, 29},
                                          {31, 31}};
// While the own man stands on these maps a battle of kind 19 reports nothing.
constexpr IdRange kWarHoldMaps[] = {{17128, 17129}, {17164, 17172}, {17174, 17175},
                                    {17316, 17333}, {17339, 17341}};
constexpr int32_t kOwnCampMaps[] = {16013, 16014};
constexpr uint16_t kSoloReported[] = {kForcedEnd, kOwnSideFell, kOtherSideFell, 101, 111, 222};
constexpr uint16_t kReported230[] = {kWatchOver, kForcedEnd, kOtherSideFell, kLeave, 101, 111, 222};

struct RaceGoal {
  uint8_t camp, column, row;
};
constexpr RaceGoal kRaceGoals[] = {{1, 66, 26}, {2, 66, 83}};

using Tally = TLUMEK_Fight::CampTally;

// Mode 1 counts a fighter at 1 life or less as out.
bool Alive(const Human& h, uint8_t mode) {
  return mode == 1 ? h.Life > 1 : h.Dead == 0;
}

// The elimination rule's camp conditions (giving 22).
bool OtherSideFell(const Tally& a, uint8_t ownCamp) {
  return (a.OwnCamp == 0 && a.Camp1 == 0 && ownCamp == 2) ||
         (a.OwnCamp == 0 && a.Camp2 == 0 && ownCamp == 1) ||
         (a.Camp1 == 0 && a.Camp2 == 0 && a.OwnCamp == 0 && a.Others > 0);
}

void RaceFinish(TLUMEK_Fight& f) {
  const Human& own = f.Players[0];
  if (f.BattleKind != 11 || own.Arrived == 0 || own.ManId != f.RaceRunnerId) return;
  for (const RaceGoal& goal : kRaceGoals) {
    if (own.Camp != goal.camp || own.CellX != goal.column || own.CellY != goal.row) continue;
    // Once: the finish stays 11 and is evaluated again at every trigger.
    if (f.ResultCode() != kOwnSideFell) {
      if (auto* sender = MiscFamilySender()) sender->SendRaceCommand(kRaceFinished);
      f.SetResultCode(kOwnSideFell);
    }
  }
}

// Record r's result: 11 for record 0, 22 for record 1.
constexpr uint16_t RecordResult(size_t r) {
  return r == 0 ? kOwnSideFell : kOtherSideFell;
}

void NpcDeaths(TLUMEK_Fight& f) {
  const uint16_t kind0 = f.CampRules[0].KillNpcKind, kind1 = f.CampRules[1].KillNpcKind;
  if (kind0 == 0 && kind1 == 0) return;
  for (int32_t i = 0; i < f.NpcCount && i < TLUMEK_Fight::kSlots; ++i) {
    const Human& n = f.Npcs[size_t(i)];
    if (n.InUse == 0 || n.Dead == 0) continue;
    if (kind0 != 0 && n.NpcKind == kind0)
      f.SetResultCode(kOwnSideFell);
    else if (kind1 != 0 && n.NpcKind == kind1)
      f.SetResultCode(kOtherSideFell);
  }
}

void TimeLimits(TLUMEK_Fight& f) {
  const uint32_t elapsed = f.BattleTimer.ElapsedMs();
  for (size_t r = 0; r < 2; ++r) {
    const uint16_t limit = f.CampRules[r].TimeLimitSec;
    if (limit != 0 && elapsed > uint32_t(limit) * 1000u) return f.SetResultCode(RecordResult(r));
  }
}

void GoalCells(TLUMEK_Fight& f) {
  const Human& own = f.Players[0];
  for (size_t r = 0; r < 2; ++r) {
    const CampRule& rule = f.CampRules[r];
    if (rule.RuleGoalX == 0 && rule.RuleGoalY == 0) continue;
    if (own.Arrived != 0 && own.CellX == rule.RuleGoalX && own.CellY == rule.RuleGoalY)
      f.SetResultCode(RecordResult(r));
  }
}

void WeakenedNpcs(TLUMEK_Fight& f) {
  for (int32_t i = 0; i < f.NpcCount && i < TLUMEK_Fight::kSlots; ++i) {
    const Human& n = f.Npcs[size_t(i)];
    if (n.InUse == 0 || n.HurtEffect == 0) continue;
    for (size_t r = 0; r < 2; ++r) {
      const CampRule& rule = f.CampRules[r];
      if (rule.WeakenNpcKind != 0 && n.NpcKind == rule.WeakenNpcKind && n.Life <= rule.WeakenLife) {
        f.SetResultCode(RecordResult(r));
        break;
      }
    }
  }
}

// Both counting modes keep the elimination rule's kind gate; mode 0 also needs record 1's
// `EliminationRule`.
void Elimination(TLUMEK_Fight& f, const Tally& alive, bool needsRecord) {
  if (InRanges(kNoEliminationKinds, f.BattleKind)) return;
  if (needsRecord && f.CampRules[1].EliminationRule == 0) return;
  if (OtherSideFell(alive, f.Players[0].Camp)) f.SetResultCode(kOtherSideFell);
}

// Both counting modes keep these rules' kind gate.
void RecordRules(TLUMEK_Fight& f) {
  if (InRanges(kNoRecordRuleKinds, f.BattleKind)) return;
  NpcDeaths(f);
  TimeLimits(f);
  GoalCells(f);
  WeakenedNpcs(f);
}

// On maps 16013 and 16014 the own fighter holds its camp up by itself; then the own side's fall.
void OwnSideFall(TLUMEK_Fight& f, Tally a, uint8_t mode) {
  const Human& own = f.Players[0];
  const bool alive = Alive(own, mode);
  if (ListHas(kOwnCampMaps, f.MapId) && alive) {
    if (own.Camp == 1 && a.Camp1 == 0) a.Camp1 = 1;
    if (own.Camp == 2 && a.Camp2 == 0) a.Camp2 = 1;
  }
  if ((a.Camp1 == 0 && own.Camp == 1) || (a.Camp2 == 0 && own.Camp == 2) ||
      (!alive && own.Camp >= 3)) {
    f.SetResultCode(kOwnSideFell);
  }
}

// The player asked to leave early: the results say so.
void MarkEarlyWin(TLUMEK_Fight& f) {
  if (f.LeaveEarly != 0 && f.ResultCode() == kOtherSideFell) f.SetResultCode(222);
}
void MarkEarlyLoss(TLUMEK_Fight& f) {
  const uint16_t code = f.ResultCode();
  if (f.LeaveEarly != 0 && (code == kOwnDeath || code == kOwnSideFell)) f.SetResultCode(code + 100);
}

void PlainRules(TLUMEK_Fight& f, const std::optional<Tally>& alive) {
  const uint8_t kind = f.BattleKind;
  const Human& own = f.Players[0];
  if (alive) Elimination(f, *alive, true);
  RaceFinish(f);
  RecordRules(f);
  if (f.CampRules[0].LoseOnOwnDeath != 0 && own.Dead != 0) f.SetResultCode(kOwnDeath);
  const bool lost = f.ResultCode() == kOwnDeath || f.ResultCode() == kOwnSideFell;
  if (kind == 25 && lost) f.LeaveEarly = 1;
  if (alive && !InRanges(kNoFallKinds, kind)) OwnSideFall(f, *alive, 0);
  MarkEarlyWin(f);
  if (kind == 29 && (f.ResultCode() == kOwnDeath || f.ResultCode() == kOwnSideFell))
    f.SetResultCode(kLeave);
  MarkEarlyLoss(f);
}

// Mode 1: a fighter at 1 life or less is out. Only the own side's fall runs in every kind of
// this mode; the elimination and record rules keep their own kind gates.
void LifeRules(TLUMEK_Fight& f, const std::optional<Tally>& alive) {
  if (!alive || InRanges(kNoLifeModeKinds, f.BattleKind)) return;
  const Human& own = f.Players[0];
  Elimination(f, *alive, false);
  RecordRules(f);
  if (own.Life <= 1) f.SetResultCode(kOwnDeath);
  OwnSideFall(f, *alive, 1);
  MarkEarlyWin(f);
  MarkEarlyLoss(f);
}

bool WarHoldsReport(const TLUMEK_Fight& f) {
  if (f.BattleKind != 19) return false;
  const Twb_Man* own = GetOwnMan();
  return own && InRanges(kWarHoldMaps, own->map);
}

bool ReportDue(const TLUMEK_Fight& f) {
  const uint32_t waited = f.ResultTimer.ElapsedMs();
  const uint16_t code = f.ResultCode();
  return waited > kResultWaitMs || (f.LeaveEarly != 0 && waited > kLeaveEarlyWaitMs) ||
         code == kForcedEnd || code == kLeave;
}

void Report(TLUMEK_Fight& f, uint8_t message) {
  SendBattleCommand(message, 0, 0);
  f.SetResultCode(f.ResultCode() + kReported);
}

}  // namespace

bool TLUMEK_Fight::IsSoloBattle() const {
  const uint8_t camp = Players[0].Camp;
  if (camp == 1) return CampCount1 == 1 && CampCount2 == 0 && CampCountOther == 0;
  if (camp == 2) return CampCount2 == 1 && CampCount1 == 0 && CampCountOther == 0;
  return camp >= 3 && CampCountOther == 1 && CampCount1 == 0 && CampCount2 == 0;
}

void TLUMEK_Fight::UpdateResult() {
  if (ResultCode() >= kReported) return;
  if (ForceResult == 0 && BattleTimer.ElapsedMs() <= kOpeningGuardMs) {
    // The step clears its request flag; the check it asked for runs once the guard is over.
    ResultCheckHeld = 1;
    return;
  }
  ForceResult = ResultCheckHeld = 0;
  const std::optional<CampTally> alive = CountLivingByCamp();
  LastResult = ResultCode();
  if (alive && JoinMode == kWatchJoin && alive->OwnCamp == 0 &&
      (alive->Camp1 == 0 || alive->Camp2 == 0)) {
    SetResultCode(kWatchOver);
  }
  const uint8_t mode = CampRules[0].RuleMode;
  if (mode == 0)
    PlainRules(*this, alive);
  else if (mode == 1)
    LifeRules(*this, alive);
  if (LastResult == 0 && ResultCode() != 0) ResultTimer.Restart();
  if (ResultCode() == 0 || !ReportDue(*this) || WarHoldsReport(*this)) return;
  const uint16_t code = ResultCode();
  if (!InRanges(kNoSoloReportKinds, BattleKind) && IsSoloBattle() &&
      ListHas(kSoloReported, code)) {
    return Report(*this, 229);
  }
  if (!ListHas(kReported230, code)) return;
  LeaveEarly = 0;
  if (BattleKind == 13 && code == 222) return;
  if (ListHas({14, 20, 27}, BattleKind) && (code == kOtherSideFell || code == 222)) return;
  Report(*this, 230);
}

void TLUMEK_Fight::ResetResultWait(uint8_t camp) {
  // A reported result is final: only a waiting one is withdrawn.
  if (ResultCode() == 0 || ResultCode() >= kReported || camp == Players[0].Camp) return;
  LastResult = 0;
  SetResultCode(0);
  ResultTimer.Restart();
}
