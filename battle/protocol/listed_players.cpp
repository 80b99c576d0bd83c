// Message 219: players who belong to the battle but stand off the field, each with camp, life
// and statuses. Records of 12 bytes carry a one-byte status word, longer ones a two-byte word.
#include <algorithm>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "ui/ports/battle_port.h"

namespace {

constexpr size_t kShortListing = 12;
constexpr uint8_t kListedOffField = 2;

// Fills one free player slot from the record at the given offset; NPC ids, and records that find
// no slot free, are passed over without ending the message.
void ListPlayer(TLUMEK_Fight& state, const BattleMessage& message, size_t at, size_t size,
                size_t index) {
  const int32_t id = message.Long(at);
  if (IsNpcFighterId(id)) return;
  const int32_t slot = FreePlayerSlot(state, 0);
  if (slot < 0) return;
  Human& h = state.Players[size_t(slot)];
  const Twb_Man* man = TakePlayerIdentity(h, id, uint8_t(index));
  h.PlayerWord = ManPlayerWord(man);
  h.InUse = 1;
  h.Camp = message.Byte(at + 4);
  state.RaiseCampCount(h.Camp);
  // Life in the record counts only for a known man; without one the fighter is listed with life 0.
  h.Life = man ? message.Long(at + 5) : 0;
  h.PosX = h.PosY = h.DestX = h.DestY = 0;
  h.CellY = h.CellX = 0;
  h.Hidden = kListedOffField;
  // The maximum never falls below the life just set: a maximum of 800 with life 950 becomes 950.
  h.MaxLife = std::max(ManMaxLife(man), h.Life);
  h.MapObjectIndex = message.Word(at + 9);
  // In a 12-byte record offset 11 is the last byte, so reading a word there would run into the
  // next record.
  TakeStatusWord(h, size == kShortListing ? message.Byte(at + 11) : message.Word(at + 11));
  CopyManStatuses(slot);
  h.Dead = 0;
  if (state.BattleKind == 28) NotBuilt("StageBattleList");
  Reach<BattlePort>().CheckDeath(kPlayerRecords, slot);
  state.ResetResultWait(h.Camp);
}

}  // namespace

void Receive219(TLUMEK_Fight& state, const BattleMessage& message) {
  const size_t size = message.Byte(0);
  if (size < kShortListing) message.Fail("records of " + std::to_string(size) + " bytes");
  // The first byte holds the record size, and a partial record at the end is dropped: 30 bytes
  // with size 12 give 29 / 12 = 2 records.
  const size_t count = (message.Size() - 1) / size;
  for (size_t i = 0; i < count; ++i) ListPlayer(state, message, 1 + i * size, size, i);
  state.CountFighters();
  state.CountCamps();
  state.PlayersMoved = state.ResultCheckRequest = state.RosterChanged = 1;
}
