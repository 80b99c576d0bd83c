// The sect arrays: four special skills of the formation command (4127..4130) that count a mark
// on five cells around the player who lays one.
#include <array>

#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kFirstArrayId = 412701, kLastArrayId = 413001, kArrayBase = 4126;
// An entry of SectMarkCells that marked nothing (its cell lay off the field).
constexpr uint8_t kNoCell = 255;

struct MarkOffset {
  int32_t column, row;
};
// Array k (1..4) at k - 1: the five cells from the player's cell.
constexpr std::array<std::array<MarkOffset, 5>, 4> kArrayCells = {{
    {{{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}}},
    {{{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}}},
    {{{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}}},
    {{{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}}},
}};

bool ValidPlayer(int32_t player) {
  return player >= 0 && player < TLUMEK_Fight::kPlayerSlots;
}

}  // namespace

void TLUMEK_Fight::PlaceSectMarks(int32_t player, int32_t k) {
  if (!ValidPlayer(player) || k < 1 || k > 4) return;
  Human& p = Players[size_t(player)];
  for (size_t i = 0; i < 5; ++i) {
    const int32_t row = p.CellY + kArrayCells[size_t(k - 1)][i].row;
    const int32_t column = p.CellX + kArrayCells[size_t(k - 1)][i].column;
    SectMarkCell& entry = p.SectMarkCells[i + 1];
    if (!InGrid(row, column)) {
      entry = {kNoCell, kNoCell, 0};
      continue;
    }
    ++CellRecordAt(row, column).SectMarks[size_t(k)];
    entry = {uint8_t(column), uint8_t(row), 0};
  }
}

void TLUMEK_Fight::ReleaseSectMarks(int32_t player) {
  if (!ValidPlayer(player)) return;
  Human& p = Players[size_t(player)];
  if (p.SectMarkSkill < kFirstArrayId || p.SectMarkSkill > kLastArrayId) return;
  const size_t k = size_t(p.SectMarkSkill / 100 - kArrayBase);
  p.SectMarkSkill = 0;
  p.SectMarkCount = 0;
  p.SectMarkValue = 0;
  p.SectMarkReady = 0;
  for (size_t i = 1; i <= 5; ++i) {
    SectMarkCell& entry = p.SectMarkCells[i];
    if (InGrid(entry.Row, entry.Column)) {
      int32_t& marks = CellRecordAt(entry.Row, entry.Column).SectMarks[k];
      if (marks > 0) --marks;
    }
    entry = {};
  }
}
