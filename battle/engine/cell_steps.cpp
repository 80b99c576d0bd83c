// One-cell steps on the field and the search for a free cell near an NPC.
#include <algorithm>

#include "battle/engine/battle_state.h"

namespace {

// (row, column) steps of the directions 0..7.
constexpr int32_t kDirectionSteps[8][2] = {{1, 1},   {0, 1},  {-1, 1}, {-1, 0},
                                           {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

}  // namespace

void TLUMEK_Fight::StepToward(uint8_t direction, uint8_t& row, uint8_t& column) const {
  auto step = [&](uint8_t d) {
    return BattleCell{std::max(row + kDirectionSteps[d & 7][0], 0),
                    std::max(column + kDirectionSteps[d & 7][1], 0)};
  };
  BattleCell to = step(direction);
  if (!InGrid(to.row, to.column) || !CellFlagsAt(to.row, to.column).Exists)
    to = step(uint8_t(direction + 4));
  // The opposite step is taken untested, but never off the grid.
  if (to.row > LastCell() || to.column > LastCell()) return;
  row = uint8_t(to.row);
  column = uint8_t(to.column);
}

BattleCell TLUMEK_Fight::FindFreeCellNear(int32_t npc) const {
  if (npc < 0 || npc >= kSlots) return {0, 0};
  const Human& n = Npcs[size_t(npc)];
  const int32_t range = n.MoveRange, last = LastCell();
  const int32_t top = std::max(n.CellY - range, 0), bottom = std::min(n.CellY + range, last);
  const int32_t left = std::max(n.CellX - range, 0), right = std::min(n.CellX + range, last);
  // Neighbours beyond the records count as unreachable.
  auto open = [this](int32_t i, int32_t j) {
    return InRecords(i, j) && FloodCellAt(i, j).FloodCost < kUnreachable;
  };
  BattleCell best{0, 0};
  int32_t bestCost = kUnreachable + 1;
  for (int32_t i = top; i <= bottom; ++i) {
    for (int32_t j = left; j <= right; ++j) {
      const int32_t cost = FloodCellAt(i, j).FloodCost;
      if (!CellFlagsAt(i, j).Exists || cost > kUnreachable || cost > bestCost) continue;
      bool free = true;
      for (int32_t di = -1; di <= 1 && free; ++di)
        for (int32_t dj = -1; dj <= 1 && free; ++dj)
          if ((di != 0 || dj != 0) && !open(i + di, j + dj)) free = false;
      if (!free) continue;
      best = {i, j};
      bestCost = cost;
    }
  }
  return best;
}
