// The per-step upkeep of the player fighters: their walks and landings, and what the standing
// own fighter does in every step (NPCs walk in the NPC pass instead).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/file_log.h"
#include "base/list_has.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "net/commute.h"
#include "net/request_bytes.h"

namespace {

constexpr uint8_t kPlayerSide = 1;
constexpr uint8_t kMoveAction = 1;
constexpr uint8_t kHeroWarKind = 19;
constexpr uint8_t kHeroRequest = 209, kHeroArrived = 12;
constexpr uint8_t kMercenaryIdle = 226;
constexpr uint8_t kWatchJoin = 6;
constexpr int32_t kScreenCentreX = 400, kScreenCentreY = 300;
constexpr uint32_t kWatchHoldMs = 3000;
constexpr uint8_t kOpeningCentre = 0, kOpeningFlood = 1, kOpeningDone = 2;
constexpr int32_t kMarkFollowPointer = 0, kMarkClearAround = 3;
// Kinds whose results are decided otherwise: a landing asks no result check.
constexpr uint8_t kNoLandingResultKinds[] = {5, 11, 13, 15, 19};

bool NearDestination(const Human& h) {
  return std::abs(h.PosX - h.DestX) <= TLUMEK_Fight::kLandingPx &&
         std::abs(h.PosY - h.DestY) <= TLUMEK_Fight::kLandingPx;
}

// A landed walker stands on its cell: drawn at the cell's anchor, resting there, the traps of
// the cell sprung. False, logged, for a cell byte past the grid (nothing to stand on).
bool SettleOnCell(TLUMEK_Fight& fight, Human& h) {
  h.Arrived = 1;
  h.JumpKind = 0;
  if (h.CurrentAction == kMoveAction) h.CurrentAction = 0;
  if (!TLUMEK_Fight::InGrid(h.CellY, h.CellX)) {
    WriteClientLog("battle: a player landed on cell " + std::to_string(h.CellY) + "," +
                   std::to_string(h.CellX) + " past the grid: left where it is");
    return false;
  }
  const CellRecord& cell = fight.CellRecordAt(h.CellY, h.CellX);
  h.PosX = cell.PixelX - TLUMEK_Fight::kAnchorDX - fight.ViewX;
  h.PosY = cell.PixelY - TLUMEK_Fight::kAnchorDY - fight.ViewY;
  h.RestX = h.PosX;
  h.RestY = h.PosY;
  return true;
}

void SendHeroArrived(const Human& own) {
  RequestBytes request(kHeroRequest);
  request.Byte(kHeroArrived).Word(own.CellY).Word(own.CellX);
  if (Commute) Commute->Send(request.str());
}

}  // namespace

void TLUMEK_Fight::CheckPickups() {
  Human& own = Players[0];
  if (own.InUse && !own.Dead) {
    FollowDX = own.PosX;
    FollowDY = own.PosY;
    if (!own.Arrived) {
      AdvanceWaypoint(kPlayerSide, 0);
      StepTowardWaypoint(kPlayerSide, 0);
      UpdateJumpHeight(kPlayerSide, 0);
      if (NearDestination(own)) LandOwnFighter();
    }
    if (own.Arrived) OwnStandingUpkeep();
    FollowDX -= own.PosX;
    FollowDY -= own.PosY;
  }
  const int32_t players = std::min<int32_t>(PlayerCount, kSlots);
  for (int32_t i = 1; i < players; ++i) {
    Human& h = Players[size_t(i)];
    if (!h.InUse || h.Dead || h.Arrived) continue;
    h.CurrentAction = kMoveAction;
    AdvanceWaypoint(kPlayerSide, i);
    StepTowardWaypoint(kPlayerSide, i);
    UpdateJumpHeight(kPlayerSide, i);
    if (!NearDestination(h)) continue;
    if (SettleOnCell(*this, h)) TriggerTrapsAt(h.CellY, h.CellX, h.Camp);
    PlayersMoved = 1;
  }
  EndTimedEffects();
}

void TLUMEK_Fight::LandOwnFighter() {
  Human& own = Players[0];
  own.Arrived = 1;
  if (BattleKind == kHeroWarKind) SendHeroArrived(own);
  const bool onGrid = InGrid(own.CellY, own.CellX);
  if (onGrid && CellRecordAt(own.CellY, own.CellX).ItemId != 0) RequestPickup(own.CellY, own.CellX);
  if (SettleOnCell(*this, own)) {
    TriggerTrapsAt(own.CellY, own.CellX, own.Camp);
    UpdateObjectSeeThrough();
  }
  PlayersMoved = 1;
  if (!ListHas(kNoLandingResultKinds, BattleKind)) ResultCheckRequest = 1;
}

void TLUMEK_Fight::OwnStandingUpkeep() {
  Human& own = Players[0];
  const bool watching = JoinMode == kWatchJoin;
  if (OpeningStage == kOpeningFlood) {
    MarkRange(kMarkFollowPointer, 0);
    if (InGrid(own.CellY, own.CellX))
      FloodMoveCost(own.CellY, own.CellX, own.Camp, 0, own.MoveRange);
    OpeningStage = kOpeningDone;
  }
  if (OpeningStage == kOpeningCentre) {
    if (!watching) {
      MouseX = kScreenCentreX;
      MouseY = kScreenCentreY;
    }
    CenterView(own.PosX, own.PosY);
    OpeningStage = kOpeningFlood;
  }
  // A watcher of the headquarters battles is held on the own record during the first seconds.
  if (IsZoneBattle(BattleKind, MapId) && watching) {
    if (WatchHold == 0 && BattleTimer.ElapsedMs() < kWatchHoldMs)
      CenterView(own.PosX, own.PosY);
    else
      WatchHold = 1;
  }
  if (SyncPending) {
    SyncPending = 0;
    SyncOwnVitals();
    SyncOwnStatuses();
  }
  const bool talkHolds = BattleScreen && BattleScreen->GaugesHeld;
  if (OwnFighterReady() && !CommandArmed && !PendingCommand && !watching && !talkHolds)
    ReadyPrompt = 1;
  if (own.LinkedNpc >= 0 && own.LinkedNpc < kSlots &&
      Npcs[size_t(own.LinkedNpc)].NpcKind == Human::kMercenaryKind) {
    ReadyPrompt = 0;
    if (!AutoMode && Npcs[size_t(own.LinkedNpc)].CurrentAction == 0)
      SendBattleCommand(kMercenaryIdle, 0, 0);
  }
  if (OwnFighterReady() && CommandArmed) ReplayOwnCommand();
}

void TLUMEK_Fight::ReplayOwnCommand() {
  if (RepeatPending) {
    CommandStage = RepeatStage;
    if (RepeatStage == 1) {
      RequestedCommand = RepeatCommand;
      ExecuteCommand(true);
    } else {
      PendingCommand = RepeatCommand;
      RequestedItem = RepeatItem;
      ExecuteInnerPowerCommand();
    }
    MarkRange(kMarkFollowPointer, 0);
  }
  if (!ContinuePending) return;
  // The command bar and the item menu are the two stages a command is chosen in; a
  // continuation names one of them.
  CommandStage = ContinueStage;
  if (ContinueStage == 1) {
    RequestedCommand = ContinueValues[1];
  } else if (ContinueStage == 2) {
    PendingCommand = ContinueValues[1];
    RequestedItem = ContinueValues[2];
  } else {
    WriteClientLog("battle: a continuation of stage " + std::to_string(ContinueStage) +
                   " names no command stage: dropped");
    ContinuePending = 0;
    return;
  }
  AimY = ContinueAimY;
  AimX = ContinueAimX;
  if (ContinueStage == 1)
    ExecuteCommand(true);
  else
    ExecuteInnerPowerCommand();
  MarkRange(kMarkClearAround, 0);
  ContinueAction();
}
