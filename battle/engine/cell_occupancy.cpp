// The camps' occupancy counters on the cells a fighter covers.
#include <algorithm>

#include "battle/engine/battle_state.h"

namespace {

// A covered cell weighs 99 and a cell merely beside the fighter weighs 1, so both kinds of mark
// share one counter per camp.
constexpr int32_t kCovered = 99, kBeside = 1;
// The counters are 16 bits wide; sums are held at this value so that the narrowing cast cannot
// wrap them round to a small count.
constexpr int32_t kCounterCap = 65535;

struct CoveredCell {
  int32_t dy, dx, amount;
};

// The cells beside the own cell by size, as (row, column) offsets; rows or columns two back are
// left out when they fall off the field's top or left.
constexpr CoveredCell kSquare3[] = {{-1, 0, kCovered},  {0, -1, kCovered},  {-1, -1, kCovered},
                                    {-2, -1, kCovered}, {-2, 0, kCovered},  {-1, -2, kCovered},
                                    {0, -2, kCovered},  {-2, -2, kCovered}};
// The own cell is the bottom right corner of the square: the others lie one row up, one column
// left and on the diagonal between them.
constexpr CoveredCell kSquare2[] = {{-1, 0, kCovered}, {0, -1, kCovered}, {-1, -1, kCovered}};
// Three rows by two columns, again reaching up and left from the own cell.
constexpr CoveredCell kTall3x2[] = {{-1, 0, kCovered},  {0, -1, kCovered}, {-1, -1, kCovered},
                                    {-2, -1, kCovered}, {-2, 0, kCovered}};
constexpr CoveredCell kBesideCells[] = {
    {-1, 0, kBeside}, {0, -1, kBeside}, {0, 1, kBeside}, {1, 0, kBeside}};

}  // namespace

// Changes one camp's counter on one cell; false means nothing was changed. Mode 0 leaves out cells
// with a StartSide, both when raising and when lowering, so a removal must repeat the mode of its
// addition or the counts drift apart.
bool TLUMEK_Fight::ChangeOccupancyCell(bool raise, uint8_t mode, int32_t row, int32_t column,
                                       uint8_t camp, int32_t amount) {
  if (!InGrid(row, column) || camp >= CellRecord::kCamps) return false;
  const CellFlags& flags = CellFlagsAt(row, column);
  if (!raise && !flags.Exists) return false;
  if (mode == 0 && flags.StartSide != 0) return false;
  const int32_t counter = CellRecordAt(row, column).CampOccupancy[camp];
  // The sum is taken in 32 bits and limited before the cast: 65500 + 99 gives 65535, and 1 - 99
  // gives 0.
  SetCampOccupancy(row, column, camp,
                   uint16_t(raise ? std::min(counter + amount, kCounterCap)
                                  : std::max(counter - amount, 0)));
  return true;
}

// Counters must change through here, because OccupyingCamps holds how many camps have a nonzero
// counter on the cell.
void TLUMEK_Fight::SetCampOccupancy(int32_t row, int32_t column, uint8_t camp, uint16_t count) {
  uint16_t& counter = CellRecordAt(row, column).CampOccupancy.counts_[camp];
  uint8_t& occupying = FloodCellAt(row, column).OccupyingCamps;
  // Only a change between zero and nonzero counts: 0 to 99 adds one, 99 to 198 adds nothing, 99 to
  // 0 takes one away. The old counter is read here, so it is overwritten afterwards.
  occupying = uint8_t(occupying + (count != 0) - (counter != 0));
  counter = count;
}

void TLUMEK_Fight::ChangeOccupancy(bool raise, uint8_t mode, int32_t row, int32_t column,
                                   uint8_t camp, uint8_t size) {
  if (mode > 1) return;
  ChangeOccupancyCell(raise, mode, row, column, camp, kCovered);
  // Outside race battles a fighter of size 5 is treated like a one-cell fighter and marks only its
  // four neighbours.
  const uint8_t kind = size == 5 && !IsRaceBattle() ? 0 : size;
  auto cover = [&](const auto& cells) {
    for (const CoveredCell& c : cells) {
      // Two back off the top or left edge is not counted (one back is off the grid anyway).
      if ((c.dy == -2 && row < 2) || (c.dx == -2 && column < 2)) continue;
      ChangeOccupancyCell(raise, mode, row + c.dy, column + c.dx, camp, c.amount);
    }
  };
  if (kind == 3) cover(kSquare3);
  else if (kind == 4) cover(kSquare2);
  else if (kind == 5) cover(kTall3x2);
  else cover(kBesideCells);
}

void TLUMEK_Fight::AddOccupancy(uint8_t mode, int32_t row, int32_t column, uint8_t camp,
                                uint8_t size) {
  ChangeOccupancy(true, mode, row, column, camp, size);
}

// Takes back what AddOccupancy put down; the counts balance only if mode, cell, camp and size are
// the same as in that call.
void TLUMEK_Fight::RemoveOccupancy(uint8_t mode, int32_t row, int32_t column, uint8_t camp,
                                   uint8_t size) {
  ChangeOccupancy(false, mode, row, column, camp, size);
}

// The highest camp number only grows here; a smaller camp leaves it as it is.
void TLUMEK_Fight::RaiseCampCount(uint8_t camp) {
  HighestCamp = std::max(HighestCamp, camp);
}
