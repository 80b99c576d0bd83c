// What the battle command sender's builders share: the payload writer, the two ways out, the
// rules of the match battles and the builders by code.
#pragma once

#include <cstdint>
#include <string>

#include "battle/engine/battle_state.h"

// A battle message's body in sending order: bytes, 16-bit words and 32-bit numbers low byte
// first, the stamp and the check byte of the message's code.
class BattlePayload {
 public:
  BattlePayload& Byte(int32_t value);  // the low byte
  BattlePayload& Word(uint16_t value);
  BattlePayload& Long(int32_t value);
  // One new sequence value of the request builder under the battle's stamp.
  BattlePayload& Stamp(const TLUMEK_Fight& fight);
  BattlePayload& Check(uint8_t code);
  const std::string& str() const { return bytes_; }
  size_t size() const { return bytes_.size(); }

 private:
  std::string bytes_;
};

// The war mode and the race battle send some commands as requests of their own families.
inline constexpr uint8_t kWarBattleKind = 19, kRaceBattleKind = 15;

// Queues [code][payload] on the connection through the request builder.
void QueueBattleMessage(uint8_t code, const std::string& payload);
// A war-mode [0xD1] or race [0x9B] request, sent whole through the connection.
void SendFamilyRequest(const BattlePayload& request);

// An NPC's cell as its reports carry it: under the battle's cell mask.
uint8_t MaskedRow(const TLUMEK_Fight& fight, const Human& npc);
uint8_t MaskedColumn(const TLUMEK_Fight& fight, const Human& npc);

// The war mode's hero action: [0xD1][0x07][id:4][skill div 100:2][aim:2+2][second cell:2+2].
void SendWarHeroAction(const Human& hero, uint16_t aimRow, uint16_t aimColumn, uint16_t row2,
                       uint16_t column2);

// The war mode's move (0x09) and attack by moving (0x0A):
// [0xD1][sub][id:4][row:2][column:2][facing:1].
inline constexpr uint8_t kWarMove = 0x09, kWarMoveAttack = 0x0A;
void SendWarStep(uint8_t sub, const Human& f, uint16_t row, uint16_t column);

// Match battles: the own command goes only with the server's turn.
bool TurnAllows(const Human& own);
// Match battles: a gauge pace of 1 takes the saved pace back.
void RestoreGauge(Human& own);
// The NPC of the slot, or nullptr (logged) for a slot outside 0..249.
Human* SenderNpc(TLUMEK_Fight& fight, int32_t slot, uint8_t code);
void SenderNotice(const char* text);
// The kinds of the gates, walls and guards that no report names (44003..44007, 44016..44018,
// 41391..41399).
bool IsGateKind(int32_t kind);

// The builders, one per code; subject and value as SendBattleCommand received them.
using BattleBuilder = void (*)(TLUMEK_Fight&, uint8_t subject, int32_t value);
void Send210(TLUMEK_Fight&, uint8_t, int32_t);
void Send214(TLUMEK_Fight&, uint8_t, int32_t);
void Send217(TLUMEK_Fight&, uint8_t, int32_t);
void Send219(TLUMEK_Fight&, uint8_t, int32_t);
void Send226(TLUMEK_Fight&, uint8_t, int32_t);
void Send227(TLUMEK_Fight&, uint8_t, int32_t);
void Send228(TLUMEK_Fight&, uint8_t, int32_t);
void Send229(TLUMEK_Fight&, uint8_t, int32_t);
void Send230(TLUMEK_Fight&, uint8_t, int32_t);
void Send231(TLUMEK_Fight&, uint8_t, int32_t);
void Send232(TLUMEK_Fight&, uint8_t, int32_t);
void Send236(TLUMEK_Fight&, uint8_t, int32_t);
void Send237(TLUMEK_Fight&, uint8_t, int32_t);
void Send238(TLUMEK_Fight&, uint8_t, int32_t);
void Send211(TLUMEK_Fight&, uint8_t, int32_t);
void Send212(TLUMEK_Fight&, uint8_t, int32_t);
void Send222(TLUMEK_Fight&, uint8_t, int32_t);
void Send249(TLUMEK_Fight&, uint8_t, int32_t);
void Send241(TLUMEK_Fight&, uint8_t, int32_t);
void Send242(TLUMEK_Fight&, uint8_t, int32_t);
void Send243(TLUMEK_Fight&, uint8_t, int32_t);
void Send246(TLUMEK_Fight&, uint8_t, int32_t);
void Send215(TLUMEK_Fight&, uint8_t, int32_t);
void SendHitReport(TLUMEK_Fight&, uint8_t code, uint8_t subject, int32_t value);
