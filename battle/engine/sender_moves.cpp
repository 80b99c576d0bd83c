// The battle command sender's moves, chosen commands and flight: 211, 212, 222, 249.
#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/engine/sender_parts.h"
#include "platform/clock.h"
#include "world/role/own_role.h"
#include "world/role/rules/match_battle.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Builds the payloads for moves, chosen commands and flight and hands them to QueueBattleMessage.
// Own commands restore the gauge, ask for the turn and only then clear TurnGranted. In the war
// battle kind, both move builders go through SendWarStep instead.
constexpr uint8_t kJumpCommandNumber = 18;
constexpr uint16_t kLeapArt = 1005;

void Tick(BattlePayload& p) {
  p.Long(int32_t(platform::GetTickCount()));
}

}  // namespace

uint8_t TLUMEK_Fight::OwnMoveKind() const {
  // Without a role the art counts as 0, so a jump gives 1. Send211 appends the kind only when it
  // is not 0.
  if (PendingCommand != kJumpCommandNumber && Players[0].JumpKind == 0) return 0;
  const uint16_t art = wb_Role1 ? wb_Role1->martialSlots[Twb_Role::kLightBodySlot] : 0;
  return art == kLeapArt ? 2 : 1;
}

// Subject: the destination's row; value: its column.
void Send211(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  if (fight.BattleKind == 6 || fight.BattleKind == 10) return;
  Human& own = fight.Players[0];
  if (fight.BattleKind == kWarBattleKind) {
    RestoreGauge(own);
    if (IsInMatchBattle() && own.TurnGranted == 1) SendWarStep(kWarMove, own, own.CellY, own.CellX);
    own.TurnGranted = 0;
    return;
  }
  // While status 10 is set the own cell is sent, whatever destination was asked for.
  const bool held = own.Statuses[10] != 0;
  BattlePayload p;
  // A plain move takes 7 bytes: row, column, check and a four-byte tick. A jump adds an eighth.
  p.Byte(held ? own.CellY : subject).Byte(held ? own.CellX : value).Check(211);
  Tick(p);
  if (const uint8_t kind = fight.OwnMoveKind()) p.Byte(kind);
  RestoreGauge(own);
  if (TurnAllows(own)) QueueBattleMessage(211, p.str());
  own.TurnGranted = 0;
}

void Send212(TLUMEK_Fight& fight, uint8_t, int32_t value) {
  const Human* npc = SenderNpc(fight, value, 212);
  if (!npc) return;
  if (fight.BattleKind == kWarBattleKind)
    return SendWarStep(kWarMove, *npc, npc->CellY, npc->CellX);
  BattlePayload p;
  p.Long(npc->ManId).Byte(MaskedRow(fight, *npc)).Byte(MaskedColumn(fight, *npc)).Check(212);
  Tick(p);
  if (npc->JumpKind != 0) p.Byte(npc->JumpKind);
  QueueBattleMessage(212, p.str());
}

void Send222(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  Human* f = subject == 0 ? &fight.Players[0] : SenderNpc(fight, value, 222);
  if (!f) return;
  if (subject == 0) {
    RestoreGauge(*f);
    // The answer is taken before TurnGranted is cleared, because the flag is cleared even when
    // nothing is sent.
    const bool send = TurnAllows(*f);
    f->TurnGranted = 0;
    if (!send) return;
  } else if ((f->NpcKind >= 60882 && f->NpcKind <= 60891) ||
             (fight.BattleKind == 14 && f->ActionCode == 9 && f->NpcKind == 58120)) {
    return;
  }
  BattlePayload p;
  p.Long(f->ManId).Byte(f->ActionCode).Stamp(fight).Check(222);
  QueueBattleMessage(222, p.str());
}

void Send249(TLUMEK_Fight& fight, uint8_t, int32_t) {
  Human& own = fight.Players[0];
  RestoreGauge(own);
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  // On these maps the flight is dropped, but TurnGranted keeps its value.
  if (map == 1750 || map == 1751) return void(fight.FleePending = 0);
  // In kind 15 flight starts only from row 93; row 92 gives the notice and leaves TurnGranted
  // alone.
  if (fight.BattleKind == 15 && own.CellY != 93) {
    fight.FleePending = 0;
    return SenderNotice("此处非逃离点");
  }
  if (TurnAllows(own)) QueueBattleMessage(249, {});
  own.TurnGranted = 0;
  fight.FleePending = 0;
}
