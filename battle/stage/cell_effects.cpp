// The blasts of battle kind 15's bombs: a cross of the bomb's reach (kind 6 fills the four
// triangles between its arms too), each cell showing the blast sprite for about 100 frames.
#include <array>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/cell_layers.h"

namespace {

constexpr int32_t kBlastSprite = 42007;
constexpr int32_t kBlastShift = 50;
constexpr int32_t kLastBlastRow = 89;  // rows from 90 down show no blast
constexpr int32_t kLineLimit = 151;    // the bomb map's side
constexpr uint8_t kLastAge = 100;
constexpr uint8_t kCrazyBomb = 6;
constexpr int32_t kTriangleSize = 7;

// The bomb kinds and the reach of their cross; 0: not a bomb.
int32_t CrossReach(uint8_t kind) {
  switch (kind) {
    case 5:
      return 7;
    case 6:
      return 8;
    case 7:
    case 9:
      return 4;
    default:
      return 0;
  }
}

struct Blast {
  TLUMEK_Fight& fight;
  BattleCanvas& canvas;

  // `along` is the coordinate that runs along the line; triangle cells pass both.
  void Cell(int32_t row, int32_t column, int32_t along) const {
    if (along >= kLineLimit || row > kLastBlastRow || !ShownCell(fight, row, column)) return;
    const CellRecord& cell = fight.CellRecordAt(row, column);
    canvas.Sprite(kBlastSprite, cell.PixelX + kBlastShift, cell.PixelY + kBlastShift);
  }
  void TriangleCell(int32_t row, int32_t column) const {
    if (row < kLineLimit) Cell(row, column, column);
  }
};

}  // namespace

void DrawCellEffect(TLUMEK_Fight& fight, BattleCanvas& canvas, uint8_t kind, int32_t row,
                    int32_t column) {
  const int32_t d = CrossReach(kind);
  if (d == 0) return;
  const Blast blast{fight, canvas};
  for (int32_t r = row - d; r <= row + d; ++r) blast.Cell(r, column, r);
  for (int32_t c = column - d; c <= column + d; ++c) blast.Cell(row, c, c);
  if (kind != kCrazyBomb) return;
  for (int32_t k = 1; k <= kTriangleSize; ++k)  // above-left
    for (int32_t c = column - k; c <= column - 1; ++c) blast.TriangleCell(row - 8 + k, c);
  for (int32_t k = kTriangleSize - 1; k >= 1; --k)  // below-right
    for (int32_t r = row + 1; r <= row + k; ++r) blast.TriangleCell(r, column + 7 - k);
  for (int32_t k = 1; k <= kTriangleSize; ++k)  // below-left
    for (int32_t r = row + 1; r <= row + k; ++r) blast.TriangleCell(r, column - 8 + k);
  for (int32_t k = 1; k <= kTriangleSize; ++k)  // above-right
    for (int32_t c = column + 1; c <= column + k; ++c) blast.TriangleCell(row - 8 + k, c);
}

void DrawCellEffects(TLUMEK_Fight& fight, BattleCanvas& canvas) {
  const int32_t last = fight.LastCell();
  for (int32_t row = 0; row <= last; ++row)
    for (int32_t column = 0; column <= last; ++column) {
      std::array<uint8_t, 3>& effect = fight.CellEffectAt(row, column);  // Kind, Active, Age
      if (!effect[1]) continue;
      if (effect[2] > kLastAge) {
        // An ending effect leaves the rest of its row to the next frame.
        effect[1] = effect[2] = 0;
        break;
      }
      ++effect[2];
      DrawCellEffect(fight, canvas, effect[0], row, column);
    }
}
