/*
 * Turns battle command codes into client messages. SendBattleCommand first lets a held own attack
 * go if it is due, then finds the code's builder in a table and runs it on the battle state.
 * Payloads are put together with BattlePayload, whose calls chain, and leave through the
 * recreation sender or, for requests of other families, through Commute; without the sender in
 * question the message is dropped silently. Held attacks live in BattleSender, outside the battle
 * state, so they can outlast their battle until the next direct SendHeldBattleAction call drops
 * them.
 */
#include "battle/engine/battle_sender.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sender_parts.h"
#include "battle/protocol/battle_fields.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "net/requests_recreation.h"
#include "platform/clock.h"
#include "ui/ports/chat_port.h"
#include "world/role/rules/match_battle.h"

namespace {

constexpr uint8_t kFirstCode = 210, kLastCode = 249, kNpcRoster = 218;

// A builder is not told its code, so routines that need one get a small wrapper that supplies it.
void Roster(TLUMEK_Fight& fight, uint8_t, int32_t) {
  fight.SendNpcRoster(kNpcRoster);
}
void Hit216(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  SendHitReport(fight, 216, subject, value);
}
void Hit223(TLUMEK_Fight& fight, uint8_t subject, int32_t value) {
  SendHitReport(fight, 223, subject, value);
}

struct Row {
  uint8_t code;
  BattleBuilder build;
};
constexpr Row kBuilders[] = {
    {210, Send210}, {211, Send211}, {212, Send212}, {214, Send214}, {215, Send215}, {216, Hit216},
    {217, Send217}, {218, Roster},  {219, Send219}, {222, Send222}, {223, Hit223},  {226, Send226},
    {227, Send227}, {228, Send228}, {229, Send229}, {230, Send230}, {231, Send231}, {232, Send232},
    {236, Send236}, {237, Send237}, {238, Send238}, {241, Send241}, {242, Send242}, {243, Send243},
    {246, Send246}, {249, Send249}};

}  // namespace

BattlePayload& BattlePayload::Byte(int32_t value) {
  // Only the low eight bits are kept: 300 is written as 44.
  bytes_ += char(value & 0xFF);
  return *this;
}

BattlePayload& BattlePayload::Word(uint16_t value) {
  bytes_ += PackWord16(value);
  return *this;
}

BattlePayload& BattlePayload::Long(int32_t value) {
  bytes_ += PackLong32(value);
  return *this;
}

BattlePayload& BattlePayload::Stamp(const TLUMEK_Fight& fight) {
  const uint32_t sequence = MsgSender ? MsgSender->NextSequence() : 0;
  // The stamp is one Long, so a later stamp can replace it without moving the bytes behind it.
  return Long(int32_t(BattleStamp(sequence, fight.RandomBase)));
}

BattlePayload& BattlePayload::Check(uint8_t code) {
  return Byte(BattleCheckByte(BattleCheckVariant(code)));
}

void QueueBattleMessage(uint8_t code, const std::string& payload) {
  if (auto* sender = RecreationSender()) sender->SendBattleMessage(code, payload);
}

void SendFamilyRequest(const BattlePayload& request) {
  if (Commute) Commute->Send(request.str());
}

void SendWarHeroAction(const Human& hero, uint16_t aimRow, uint16_t aimColumn, uint16_t row2,
                       uint16_t column2) {
  BattlePayload p;
  // The integer division drops the skill's last two digits: 4127 goes out as 41.
  p.Byte(0xD1)
      .Byte(0x07)
      .Long(hero.ManId)
      .Word(uint16_t(hero.AttackSkill / 100))
      .Word(aimRow)
      .Word(aimColumn)
      .Word(row2)
      .Word(column2);
  SendFamilyRequest(p);
}

void SendWarStep(uint8_t sub, const Human& f, uint16_t row, uint16_t column) {
  BattlePayload p;
  p.Byte(0xD1).Byte(sub).Long(f.ManId).Word(row).Word(column).Byte(f.Direction);
  SendFamilyRequest(p);
}

uint8_t MaskedRow(const TLUMEK_Fight& fight, const Human& npc) {
  // The same XOR undoes the mask: row 12 with mask 5 gives 9, and 9 with mask 5 gives 12.
  return npc.CellY ^ fight.ReportMasks().cellY;
}

uint8_t MaskedColumn(const TLUMEK_Fight& fight, const Human& npc) {
  return npc.CellX ^ fight.ReportMasks().cellX;
}

bool TurnAllows(const Human& own) {
  return !IsInMatchBattle() || own.TurnGranted != 0;
}

void RestoreGauge(Human& own) {
  // Only a step of exactly 1 is replaced, so a gauge already running at another step keeps it.
  if (IsInMatchBattle() && own.GaugeStepMs == 1) own.GaugeStepMs = own.SavedGaugeStepMs;
}

Human* SenderNpc(TLUMEK_Fight& fight, int32_t slot, uint8_t code) {
  // InUse is not tested, so a valid slot may still be empty; callers must also expect nullptr.
  if (slot >= 0 && slot < BattleFighters::kSlots) return &fight.Npcs[size_t(slot)];
  WriteClientLog("battle message " + std::to_string(code) + " for NPC slot " +
                 std::to_string(slot) + " outside 0..249: nothing sent");
  return nullptr;
}

void SenderNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

bool IsGateKind(int32_t kind) {
  return (kind >= 44003 && kind <= 44007) || (kind >= 44016 && kind <= 44018) ||
         (kind >= 41391 && kind <= 41399);
}

void SendHeldBattleAction() {
  if (!BattleSender || BattleSender->held.empty()) return;
  if (!BattleState) {
    WriteClientLog("an own attack waiting to be sent ended with its battle");
    return BattleSender->held.clear();
  }
  // The signed difference survives the wrap of the tick counter: now 0xFFFFFFF0 with due time 0x10
  // gives -32, still early.
  if (int32_t(platform::GetTickCount() - BattleSender->heldDueMs) < 0) return;
  // Stamped now, so that no request sent while they waited carries a later stamp.
  for (auto& message : std::exchange(BattleSender->held, {})) {
    BattlePayload stamp;
    stamp.Stamp(*BattleState);
    message.payload.replace(message.stampAt, stamp.size(), stamp.str());
    QueueBattleMessage(message.code, message.payload);
  }
  // Takes the due time, not the present one, so a late call does not shift the recorded attack.
  BattleSender->lastAttackMs = BattleSender->heldDueMs;
}

void SendBattleCommand(uint8_t code, uint8_t subject, int32_t value) {
  if (!BattleState || code < kFirstCode || code > kLastCode) return;
  // An attack not yet due stays held, and this command's builder runs all the same.
  SendHeldBattleAction();
  const auto row = std::find_if(std::begin(kBuilders), std::end(kBuilders),
                                [code](const Row& r) { return r.code == code; });
  if (row != std::end(kBuilders)) row->build(*BattleState, subject, value);
}
