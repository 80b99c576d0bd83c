// Message 214: fighters go over to another camp.
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"

namespace {

constexpr size_t kCampRecordSize = 5, kCampByteAt = 4;

}  // namespace

void Receive214(TLUMEK_Fight& state, const BattleMessage& message) {
  // Integer division leaves out a cut last record: 13 bytes give 2 records and the last 3 bytes
  // are ignored.
  const size_t count = message.Size() / kCampRecordSize;
  for (size_t i = 0; i < count; ++i) {
    const size_t at = kCampRecordSize * i;
    // An absent fighter is skipped, but an NPC id with a slot out of range ends the message before
    // the recount.
    Human* h = FindFighter(state, message, message.Long(at));
    if (!h) continue;
    h->Camp = message.Byte(at + kCampByteAt);
    state.RaiseCampCount(h->Camp);
  }
  state.CountCamps();
  state.ResultCheckRequest = 1;
  state.RosterChanged = 1;
}
