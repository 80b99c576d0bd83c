// Items lying on cells (228 put down, 232 picked up) and the scene elements of the battle map
// (250 their states, 251 their life).
#include <string>

#include "base/item_table.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/npc_table_values.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "ui/ports/chat_port.h"
#include "world/role/rules/text_checks.h"

namespace {

constexpr size_t kItemRecord = 4, kStateRecord = 6, kElementLifeRecord = 5;
constexpr size_t kNoticeBytes = 68;
constexpr int32_t kGateType = 107;

bool IsGuardianShard(uint16_t item) {
  return (item >= 40421 && item <= 40425) || (item >= 33731 && item <= 33733);
}

std::string ItemName(uint16_t item) {
  uint16_t index = 0;
  return GetItemDef(item, index).Name();
}

// The element an id names: (id mod 200,000,000) div 100,000; one past the table fails the
// message.
LargeObject& ElementOf(TLUMEK_Fight& state, const BattleMessage& m, int32_t id) {
  // The remainder keeps the id's sign, so -100000 gives -1 and needs the lower check; 200300000
  // leaves 300000 and names element 3.
  const int32_t n = (id % 200000000) / 100000;
  if (n < 0 || n >= kLargeObjects) m.Fail("element " + std::to_string(n) + " out of the table");
  return state.LargeObjects[size_t(n)];
}

// A destroyed element opens the cells its rectangle blocked; the gate's fall is shown instead.
void DestroyElement(TLUMEK_Fight& state, LargeObject& e) {
  // The gate gets state 2 as well, but returns before OpenRectangle, so its cells are not opened
  // here.
  e.State = 2;
  if (e.TypeCode == kGateType) {
    state.Type107Destroyed = 1;
    return;
  }
  state.OpenRectangle(e.Row, e.Col, e.Rows, e.Cols);
}

}  // namespace

void Receive228(TLUMEK_Fight& state, const BattleMessage& m) {
  // Only whole records are read: 10 bytes give records at 0 and 4. A cell off the field ends the
  // message, with the items before it already placed and ShowCellItems not raised.
  for (size_t at = 0; at + kItemRecord <= m.Size(); at += kItemRecord) {
    const uint8_t row = m.CellByte(at), column = m.CellByte(at + 1);
    const uint16_t item = m.Word(at + 2);
    CellRecord& cell = state.CellRecordAt(row, column);
    cell.ItemId = item;
    uint16_t index = 0;
    cell.ItemTag = GetItemDef(item, index).MaxCount();
    state.NoteGroundItemPlaced(row, column);
  }
  state.ShowCellItems = 1;
}

void Receive232(TLUMEK_Fight& state, const BattleMessage& m) {
  const int32_t id = m.Long(0);
  if (IsNpcFighterId(id)) return;
  // The search is bounded by PlayerCount, not by SlotCount as in FindListedPlayer; a count of 0
  // makes the last slot -1 and finds nobody.
  const int32_t slot = FindPlayerSlot(state, id, 0, state.PlayerCount - 1);
  if (slot < 0) return;
  const uint8_t row = m.CellByte(4), column = m.CellByte(5);
  CellRecord& cell = state.CellRecordAt(row, column);
  // Copied first because the notices need the id and the cell is cleared at the end.
  const uint16_t item = cell.ItemId;
  const bool everyone = state.BattleKind == 11 || state.BattleKind == 13;
  if (everyone && IsGuardianShard(item)) {
    Reach<ChatPort>().AddNotice(state.Players[size_t(slot)].Name + " 捡到 守护神", 0);
  } else if (everyone || slot == 0) {
    Reach<ChatPort>().AddNotice(CutText("捡到" + ItemName(item), kNoticeBytes), 0);
  }
  // Called while the cell still holds its item and camp; both are reset only afterwards.
  state.NoteGroundItemRemoved(row, column);
  cell.ItemId = 0;
  cell.ItemCamp = 0;
}

void Receive250(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kStateRecord <= m.Size(); at += kStateRecord) {
    LargeObject& e = ElementOf(state, m, m.Long(at));
    e.InUse = 1;
    e.Camp = m.Byte(at + 4);
    e.Health = m.Byte(at + 5);
    // State follows from health alone, 0 or 2; the half-life state 1 is set only by message 251.
    e.State = e.Health >= 1 ? 0 : 2;
  }
  state.RosterChanged = 1;
}

void Receive251(TLUMEK_Fight& state, const BattleMessage& m) {
  for (size_t at = 0; at + kElementLifeRecord <= m.Size(); at += kElementLifeRecord) {
    const int32_t id = m.Long(at);
    LargeObject& e = ElementOf(state, m, id);
    // Ids 300000 and 300001 both lead to element 3, so the full id must match too.
    if (!e.InUse || e.Id != id) continue;
    const uint8_t life = m.Byte(at + 4);
    // With a maximum of 100, a life of 50 or less sets state 1; a higher life leaves the state as
    // it was.
    if (NpcRowMaxLife(e.NpcRow) / 2 >= life) e.State = 1;
    e.Health = life;
    // Must follow the half-life test: life 0 passes that test as well, and state 1 would otherwise
    // overwrite the 2 set here.
    if (e.Health < 1) DestroyElement(state, e);
  }
}
