// Message 210: the server's marks on battlefield cells, the third list's values and a player's
// maximum life, by the sub-code in the first byte.
#include <array>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"

namespace {

constexpr int32_t kSingleList = 1, kBlockList = 2, kValueList = 3;
constexpr uint16_t kBlockValue = 5;
constexpr int32_t kBlockSide = 4;
constexpr size_t kValueEntries = 4;

// Two cells show the other marker picture.
uint16_t SingleMarkValue(int32_t x, int32_t y) {
  return (x == 35 && y == 32) || (x == 52 && y == 53) ? 41131 : 41132;
}

// A full list refuses the mark (it never grows into the next list); the message goes on, so a
// removal after it still applies. Answers whether the mark was added.
bool AddMark(TLUMEK_Fight& state, int32_t x, int32_t y, uint16_t value, int32_t list) {
  if (state.Markers[size_t(list - 1)].Count >= kMarkersPerList) return false;
  state.EditMapMarker(uint8_t(x), uint8_t(y), false, value, list);
  return true;
}

// One log line for a message's refused marks, however many.
void LogRefused(int32_t list, int32_t refused) {
  if (refused == 0) return;
  WriteErrorLog("battle message 210: marker list " + std::to_string(list) + " full, " +
                std::to_string(refused) + " marks refused");
}

void MarkSingle(TLUMEK_Fight& state, const BattleMessage& m) {
  const uint8_t y = m.CellByte(1), x = m.CellByte(2);
  LogRefused(kSingleList, !AddMark(state, x, y, SingleMarkValue(x, y), kSingleList));
}

// 4 by 4 blocks from each (y, x): the cells of a block past the field's edge are not marked.
void MarkBlocks(TLUMEK_Fight& state, const BattleMessage& m) {
  const size_t pairs = (m.Size() - 1) / 2;
  int32_t refused = 0;
  for (size_t i = 0; i < pairs; ++i) {
    const int32_t y0 = m.CellByte(1 + 2 * i), x0 = m.CellByte(2 + 2 * i);
    for (int32_t y = y0; y < y0 + kBlockSide && y < TLUMEK_Fight::kGridSide; ++y) {
      for (int32_t x = x0; x < x0 + kBlockSide && x < TLUMEK_Fight::kGridSide; ++x) {
        refused += !AddMark(state, x, y, kBlockValue, kBlockList);
      }
    }
  }
  LogRefused(kBlockList, refused);
}

// (y, x, flag): flag 1 adds a mark of value 0, anything else removes the cell's mark. A removal
// addresses no cell: one off the field finds no mark and changes nothing.
void EditSingles(TLUMEK_Fight& state, const BattleMessage& m) {
  const size_t triples = (m.Size() - 1) / 3;
  int32_t refused = 0;
  for (size_t i = 0; i < triples; ++i) {
    const size_t at = 1 + 3 * i;
    if (m.Flag(at + 2)) {
      refused += !AddMark(state, m.CellByte(at + 1), m.CellByte(at), 0, kSingleList);
    } else {
      state.EditMapMarker(m.Byte(at + 1), m.Byte(at), true, 0, kSingleList);
    }
  }
  LogRefused(kSingleList, refused);
}

// The first four entries' values of the third list; their flags, cells and the count stay.
void SetListValues(TLUMEK_Fight& state, const BattleMessage& m) {
  MarkerList& list = state.Markers[kValueList - 1];
  for (size_t k = 0; k < kValueEntries; ++k) list.Entries[k].Value = m.Long(1 + 4 * k);
}

void SetPlayerMaxLife(TLUMEK_Fight& state, const BattleMessage& m) {
  const int32_t id = m.Long(1), value = m.Long(5);
  if (IsNpcFighterId(id)) return;
  for (int32_t i = 0; i < state.SlotCount && i < TLUMEK_Fight::kPlayerSlots; ++i) {
    Human& h = state.Players[size_t(i)];
    if (h.InUse == 1 && h.ManId == id) h.MaxLife = value;
  }
}

using SubCase = void (*)(TLUMEK_Fight&, const BattleMessage&);
constexpr std::array<SubCase, 6> kSubCases = {nullptr,     MarkSingle,    MarkBlocks,
                                              EditSingles, SetListValues, SetPlayerMaxLife};

}  // namespace

void Receive210(TLUMEK_Fight& state, const BattleMessage& message) {
  const uint8_t sub = message.Byte(0);
  if (sub < kSubCases.size() && kSubCases[sub]) kSubCases[sub](state, message);
}
