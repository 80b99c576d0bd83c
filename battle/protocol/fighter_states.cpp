// Messages that set single fields of fighters already in the battle: the action stage (222),
// the own turn (223), scores (224), a position jump (227), facings (231), which client thinks
// for the NPCs (235) and a tiger tally's holder (245).
#include <algorithm>

#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"

namespace {

constexpr uint8_t kFullGauge = 43;
constexpr uint8_t kViewJumpKind = 20;
constexpr size_t kScoreRecord = 8, kFacingRecord = 5;


}  // namespace

void Receive222(TLUMEK_Fight& state, const BattleMessage& m) {
  if (Human* f = FindFighter(state, m, m.Long(0))) f->ActionCode = m.Byte(4);
}

void Receive223(TLUMEK_Fight& state, const BattleMessage&) {
  state.Players[0].Gauge = kFullGauge;
}

void Receive224(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kScoreRecord <= m.Size(); at += kScoreRecord) {
    if (Human* f = FindFighter(state, m, m.Long(at))) f->Score = m.Long(at + 4);
  }
}

void Receive227(TLUMEK_Fight& state, const BattleMessage& m) {
  Human* f = FindFighter(state, m, m.Long(0));
  if (f) {
    // All three bytes first: a cut message must not take the fighter off its counted cell.
    const uint8_t row = m.CellByte(4), column = m.CellByte(5), direction = m.Byte(6);
    const bool npc = IsNpcFighterId(f->ManId);
    const uint8_t size = npc ? f->SizeKind : 0;
    state.RemoveOccupancy(1, f->CellY, f->CellX, f->Camp, size);
    f->CellY = row;
    f->CellX = column;
    f->Direction = direction;
    AnchorAtCell(state, *f);
    if (!f->Dead) state.AddOccupancy(1, row, column, f->Camp, size);
    if (!npc && f == &state.Players[0] && state.BattleKind == kViewJumpKind) {
      state.Kind20ValueA = 3508;
      state.Kind20ValueB = 92;
      state.ViewX = -1400;
    }
  }
  state.PlayersMoved = state.ResultCheckRequest = state.RosterChanged = 1;
}

void Receive231(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kFacingRecord <= m.Size(); at += kFacingRecord) {
    if (Human* f = FindFighter(state, m, m.Long(at))) f->Direction = m.Byte(at + 4);
  }
}

void Receive235(TLUMEK_Fight& state, const BattleMessage& m) {
  if (m.Size() == 0) return;
  state.NpcThinker = m.Byte(0) == 1;
  // The headquarters battles' objects can burn: their fires go out when the thinker changes.
  if (IsZoneBattle(state.BattleKind, state.MapId)) {
    const int32_t count = std::clamp<int32_t>(state.ObjectCount, 0, kBattleObjects);
    for (int32_t i = 0; i < count; ++i) state.BattleObjects[size_t(i)].FireState = 0;
  }
  for (int32_t i = 0; i < state.NpcCount && i < TLUMEK_Fight::kSlots; ++i) {
    Human& npc = state.Npcs[size_t(i)];
    if (!npc.InUse) continue;
    npc.TargetIndex = -1;
    npc.TargetKind = 0;
    npc.CurrentAction = 0;
    npc.ActionPhase = 0;
  }
}

void Receive245(TLUMEK_Fight& state, const BattleMessage& m) {
  const int32_t id = m.Long(0);
  if (IsNpcFighterId(id)) {
    if (Human* npc = FindNpcFighter(state, m, id)) npc->HoldsTally = 1;
    return;
  }
  const int32_t slot = FindPlayerSlot(state, id, 0, int32_t(state.PlayerCount) - 1);
  if (slot >= 0) state.Players[size_t(slot)].HoldsTally = 1;
}
