// Message 221: a list of the fighters of one camp with their life and statuses. It fills free
// slots and updates the players already listed; an NPC slot in use is left to the NPC messages.
// Records of 11 bytes carry a one-byte status mask, longer ones a two-byte mask.
#include <algorithm>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "battle/stage/battle_screen.h"
#include "world/role/own_role_id.h"

namespace {

constexpr size_t kShortRosterRecord = 11;

// One record of the list at its offset.
struct RosterRecord {
  const BattleMessage& message;
  size_t at;
  size_t size;
  size_t index;

  int32_t Id() const { return message.Long(at); }
  int32_t Life() const { return message.Long(at + 4); }
  uint16_t MapObject() const { return message.Word(at + 8); }
  uint32_t StatusMask() const {
    return size == kShortRosterRecord ? message.Byte(at + 10) : message.Word(at + 10);
  }
};

void JoinCamp(TLUMEK_Fight& state, Human& h, uint8_t camp) {
  h.Dead = 0;
  h.Camp = camp;
  state.RaiseCampCount(camp);
}

void ListNpc(TLUMEK_Fight& state, const RosterRecord& r, int32_t id, uint8_t camp) {
  const int32_t slot = NpcSlotOf(r.message, id);
  Human& h = state.Npcs[size_t(slot)];
  if (h.InUse != 0) return;
  CheckEventObject(r.message, r.MapObject());
  h.InUse = 1;
  h.StartDraw = uint8_t(r.index);
  h.ManId = id;
  h.NpcKind = id % BattleFighters::kNpcSlotSpan;
  TakeNpcTableValues(state, slot);
  h.Life = r.Life();
  h.MapObjectIndex = r.MapObject();
  // A listed NPC is always named by its event object, object 0 included.
  h.Name = EventObjectName(r.message, h.MapObjectIndex);
  TakeStatusWord(h, r.StatusMask());
  TakeMountMaxLife(h);
  JoinCamp(state, h, camp);
}

// The fields the own fighter and the other players take alike; the man, nullptr when missing.
const Twb_Man* ListPlayerIdentity(TLUMEK_Fight& state, Human& h, const RosterRecord& r,
                                  int32_t id, uint8_t camp) {
  h.InUse = 1;
  const Twb_Man* man = TakePlayerIdentity(h, id, uint8_t(r.index));
  h.Life = r.Life();
  h.MapObjectIndex = r.MapObject();
  JoinCamp(state, h, camp);
  return man;
}

// Slots 1..249: the first that is free or already holds the id.
int32_t RosterSlotOf(const TLUMEK_Fight& state, int32_t id) {
  for (int32_t i = 1; i < BattleFighters::kSlots; ++i) {
    const Human& h = state.Players[size_t(i)];
    if (h.InUse == 0 || h.ManId == id) return i;
  }
  return -1;
}

void ListOther(TLUMEK_Fight& state, const RosterRecord& r, int32_t id, uint8_t camp) {
  const int32_t slot = RosterSlotOf(state, id);
  if (slot < 0) return;
  Human& h = state.Players[size_t(slot)];
  const Twb_Man* man = ListPlayerIdentity(state, h, r, id, camp);
  if (!man) h.Life = 0;
  h.MaxLife = std::max(ManMaxLife(man), h.Life);
  TakeStatusWord(h, r.StatusMask());
  CopyManStatuses(slot);
}

}  // namespace

void Receive221(TLUMEK_Fight& state, const BattleMessage& message) {
  const uint8_t count = message.Byte(0);
  const uint8_t camp = message.Byte(1);
  const size_t size = RosterRecordSize(message, count, 2, kShortRosterRecord);
  const int32_t ownId = OwnRoleId();
  for (size_t i = 0; i < count; ++i) {
    const RosterRecord r{message, 2 + i * size, size, i};
    const int32_t id = r.Id();
    if (IsNpcFighterId(id)) {
      ListNpc(state, r, id, camp);
    } else if (id == ownId) {
      // The own fighter keeps its statuses and maximum life.
      ListPlayerIdentity(state, state.Players[0], r, id, camp);
    } else {
      ListOther(state, r, id, camp);
    }
  }
  if (BattleScreen) BattleScreen->FieldDataArrived = 1;
  state.CountFighters();
  state.CountCamps();
  state.ResultCheckRequest = state.RosterChanged = 1;
}
