// The battle command sender's short messages: the set-up reports, camp, position, pick-up,
// outcome, facing, formation and movement lag.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/file_log.h"
#include "base/list_has.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sender_parts.h"
#include "battle/protocol/battle_fields.h"
#include "battle/stage/battle_screen.h"
#include "world/scene/events/event_pack.h"

namespace {

// Builds the sender's small reports, each written in body order into a BattlePayload and given to
// QueueBattleMessage. Fighter reports find their fighter through Subject and stop on null. The two
// result reports pick a code with OutcomeOf, then SendOutcome masks and queues it.
constexpr int32_t kFogMap = 1739700;

// Gives 0 while there is no battle screen, so 210 and 217 still go out, with id 0.
uint16_t ScreenBattleId() {
  return BattleScreen ? BattleScreen->BattleId : 0;
}

// The fighter a subject names: the own fighter, or the NPC of the slot.
Human* Subject(TLUMEK_Fight& fight, uint8_t subject, int32_t value, uint8_t code) {
  // For subject 0 the value is ignored and the result is never null; a bad NPC slot gives null,
  // which callers must check.
  return subject == 0 ? &fight.Players[0] : SenderNpc(fight, value, code);
}

// The outcome code of a result report: the result must carry its own proof; a result outside
// the report's codes, or without its proof, goes as a random value above them.
struct OutcomeRow {
  uint16_t result;
  uint8_t outcome;
};
uint8_t OutcomeOf(const TLUMEK_Fight& fight, std::initializer_list<OutcomeRow> rows,
                  uint8_t unproven) {
  const uint16_t code = fight.ResultCode();
  // The proof is compared before the rows are read: in Send230 result 22 gives kWon only with a
  // matching proof, otherwise it falls through to the random value.
  if (fight.ResultProof() == fight.ProofFor(code)) {
    for (const OutcomeRow& row : rows)
      if (row.result == code) return row.outcome;
  }
  return uint8_t(unproven + SharedRandom(4));
}

void SendOutcome(TLUMEK_Fight& fight, uint8_t code, uint8_t outcome, bool eventLost) {
  // Only a loss outside rule mode 1 cancels the event's wait, and only if the event object exists.
  if (eventLost && fight.CampRules[0].RuleMode != 1 && Rusk_Event) Rusk_Event->CancelWaitResult();
  BattlePayload p;
  // The mask is applied by XOR, so the same mask restores the code: outcome 2 under mask 5 goes as
  // 7, and 7 XOR 5 is 2 again.
  p.Byte(outcome ^ fight.ReportMasks().outcome).Stamp(fight).Check(code);
  QueueBattleMessage(code, p.str());
}

}  // namespace

void Send210(TLUMEK_Fight& fight, uint8_t, int32_t) {
  BattlePayload p;
  // The size goes as one more than GridSize, in a single byte: 20 is sent as 21.
  p.Long(ScreenBattleId()).Byte(fight.GridSize + 1);
  QueueBattleMessage(210, p.str());
}

void Send214(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  const Human* f = Subject(fight, subject, value, 214);
  if (!f) return;
  BattlePayload p;
  p.Long(f->ManId).Byte(f->Camp).Check(214);
  QueueBattleMessage(214, p.str());
}

void Send217(TLUMEK_Fight& fight, uint8_t, int32_t) {
  if (fight.BattleKind == 14 && fight.MapId == kFogMap) return;
  BattlePayload p;
  // No cell count is written. The id and check take 3 bytes and each cell adds 2, so three cells
  // make 9 bytes; with no matching cell the 3 bytes still go.
  p.Word(ScreenBattleId()).Check(217);
  const int32_t last = fight.LastCell();
  // Columns are the outer loop but each pair is written row first. With a last cell of 1 the pairs
  // are 0,0 then 1,0 then 0,1 then 1,1.
  for (int32_t x = 0; x <= last; ++x) {
    for (int32_t y = 0; y <= last; ++y) {
      const CellFlags& flags = fight.CellFlagsAt(y, x);
      if (flags.Exists != 0 && flags.ExitCell == 1 && fight.IsStartCellAllowed(y, x))
        p.Byte(y).Byte(x);
    }
  }
  QueueBattleMessage(217, p.str());
}

void Send219(TLUMEK_Fight& fight, uint8_t, int32_t) {
  if (fight.BattleKind == 19 || fight.BattleKind == 28) return;
  BattlePayload p;
  p.Byte(fight.SetupEventByte);
  QueueBattleMessage(219, p.str());
}

void Send226(TLUMEK_Fight&, uint8_t, int32_t) {
  QueueBattleMessage(226, {});
}

void Send227(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  if (fight.JoinMode == 6 || ListHas({19, 23, 24, 25, 26, 28, 31}, fight.BattleKind)) return;
  const Human* f = Subject(fight, subject, value, 227);
  if (!f) return;
  BattlePayload p;
  p.Long(f->ManId);
  // The own cell goes as it is, while an NPC's cell goes under the battle's cell mask.
  if (subject == 0)
    p.Byte(f->CellY).Byte(f->CellX);
  else
    p.Byte(MaskedRow(fight, *f)).Byte(MaskedColumn(fight, *f));
  p.Byte(f->Direction).Check(227);
  QueueBattleMessage(227, p.str());
}

void Send228(TLUMEK_Fight& fight, uint8_t, int32_t) {
  if (fight.BattleKind == 12 && IsSiegeMap(fight.MapId)) return;
  if (!MayPickUpInBattle()) return;
  BattlePayload p;
  p.Byte(fight.Players[0].CellY).Byte(fight.Players[0].CellX);
  QueueBattleMessage(228, p.str());
}

void Send229(TLUMEK_Fight& fight, uint8_t, int32_t) {
  namespace o = battle_outcome;
  // This table differs from the one in Send230: 11 is a loss here but has no row there, and 3 and
  // 33 have rows only there.
  const uint8_t outcome = OutcomeOf(fight,
                                    {{22, o::kSoloWon},
                                     {222, o::kSoloWon},
                                     {6, o::kSoloLost},
                                     {11, o::kSoloLost},
                                     {101, o::kSoloLost},
                                     {111, o::kSoloLost}},
                                    o::kSoloUnproven);
  SendOutcome(fight, 229, outcome, outcome == o::kSoloLost);
}

void Send230(TLUMEK_Fight& fight, uint8_t, int32_t) {
  namespace o = battle_outcome;
  uint8_t outcome = OutcomeOf(fight,
                              {{22, o::kWon},
                               {222, o::kWon},
                               {6, o::kLost},
                               {101, o::kLost},
                               {111, o::kLost},
                               {3, o::kLeft},
                               {33, o::kLeft}},
                              o::kUnproven);
  // In rule mode 1 leaving counts as winning. The change must come before SendOutcome, which
  // receives the final code.
  if (outcome == o::kLeft && fight.CampRules[0].RuleMode == 1) outcome = o::kWon;
  SendOutcome(fight, 230, outcome, outcome == o::kLost);
}

void Send231(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  const Human* f = Subject(fight, subject, value, 231);
  if (!f) return;
  BattlePayload p;
  p.Long(f->ManId).Byte(f->Direction);
  QueueBattleMessage(231, p.str());
}

// Subject: the formation stands (1) or is broken (0); value: the leader's player slot.
void Send232(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  // The slot is checked before it indexes Players, and also for a broken formation, which never
  // reads the leader.
  if (value < 0 || value >= BattleFighters::kSlots) {
    return WriteClientLog("battle message 232 for leader slot " + std::to_string(value) +
                          " outside 0..249: nothing sent");
  }
  BattlePayload p;
  p.Byte(subject).Check(232);
  // A broken formation sends only the subject and check bytes; a standing one adds four bytes per
  // member listed.
  if (subject == 1) {
    const Human& leader = fight.Players[size_t(value)];
    for (int32_t i = 0; i < fight.PlayerCount && i < BattleFighters::kSlots; ++i) {
      const Human& h = fight.Players[size_t(i)];
      // The leader is left out of the list, as is a fighter of another camp or formation.
      if (i == value || h.InUse == 0 || h.Camp != leader.Camp ||
          h.FormationId != leader.FormationId)
        continue;
      // InGrid must stay first, since it keeps CellRecordAt from being asked for a cell outside
      // the grid.
      if (TLUMEK_Fight::InGrid(h.CellY, h.CellX) &&
          fight.CellRecordAt(h.CellY, h.CellX).FormationMark != 0)
        p.Long(h.ManId);
    }
  }
  QueueBattleMessage(232, p.str());
}

void Send236(TLUMEK_Fight& fight, uint8_t, int32_t) {
  BattlePayload p;
  p.Long(fight.Players[0].FormationSkill).Check(236);
  QueueBattleMessage(236, p.str());
}

void Send237(TLUMEK_Fight& fight, uint8_t, int32_t) {
  BattlePayload p;
  // Only the low byte is sent, so 300 would go as 44.
  p.Byte(fight.MaxFramesPerTick);
  QueueBattleMessage(237, p.str());
}

void Send238(TLUMEK_Fight&, uint8_t, int32_t) {
  BattlePayload p;
  p.Check(238);
  QueueBattleMessage(238, p.str());
}
