// Message 225: status values of fighters, each sent as the value + 30000.
#include <cstdint>
#include <string>

#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "world/role/own_role.h"

namespace {

constexpr size_t kStatusRecord = 7;
constexpr int32_t kValueBias = 30000;
constexpr uint8_t kConfusion = 10;
constexpr uint8_t kCampChange = 214;
// NPCs whose statuses the server's values leave alone.
constexpr uint8_t kNpcStatusesFixedKind = 9;
constexpr int32_t kFirstFixedNpc = 57000, kLastFixedNpc = 57038;

bool NpcTakesStatuses(const TLUMEK_Fight& state, const Human& npc) {
  if (state.BattleKind == kNpcStatusesFixedKind) return false;
  return npc.NpcKind < kFirstFixedNpc || npc.NpcKind > kLastFixedNpc;
}

// The own mercenary fights while the own fighter is confused: the end of a confusion gives the
// own fighter its camp back and ends the automatic fighting.
void EndConfusedFighting(TLUMEK_Fight& state) {
  Human& own = state.Players[0];
  if (!state.AutoMode || own.LinkedNpc < 0 || own.LinkedNpc >= TLUMEK_Fight::kSlots) return;
  if (state.Npcs[size_t(own.LinkedNpc)].NpcKind != Human::kMercenaryKind) return;
  own.Camp = own.SavedCamp;
  SendBattleCommand(kCampChange, 0, 0);
  state.AutoMode = 0;
}

}  // namespace

void Receive225(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kStatusRecord <= m.Size(); at += kStatusRecord) {
    const uint8_t number = m.Byte(at + 4);
    if (number >= Human::kStatuses) m.Fail("status " + std::to_string(number));
    const int32_t value = int32_t(m.Word(at + 5)) - kValueBias;
    if (value > INT16_MAX) m.Fail("status value " + std::to_string(value));
    Human* f = FindFighter(state, m, m.Long(at));
    if (!f) continue;
    if (IsNpcFighterId(f->ManId)) {
      if (NpcTakesStatuses(state, *f)) f->Statuses[number] = int16_t(value);
      continue;
    }
    f->Statuses[number] = int16_t(value);
    if (number == kConfusion && value == 0) EndConfusedFighting(state);
    if (f == &state.Players[0] && wb_Role1) wb_Role1->battleStatuses[number] = int16_t(value);
    state.SyncPending = 1;
  }
}
