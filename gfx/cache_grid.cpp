/*
 * Keeps a window of tile cells lined up with a moving anchor by exchanging cells inside one
 * row-major vector. SetSize comes first, then Reset or ResetAll sets the anchor, and later moves
 * compare the new position with it. Both kinds of move share Move, and cells that need new content
 * pass through Refresh, which keeps the tile pointer so that the tile can be filled again.
 */
#include "gfx/cache_grid.h"

#include <utility>

#include "base/errors.h"

void Twb_CacheArray::SetSize(int32_t rows, int32_t cols) {
  if (rows < 3 || cols < 3) throw RangeError("invalid row, col");
  // Resizing empties the cells, so the tiles must be set again; the anchor stays as it was.
  cells_.assign(size_t(rows) * cols, TCacheCell{});
  Rows = rows;
  Cols = cols;
}

TCacheCell& Twb_CacheArray::At(int32_t row, int32_t col) {
  return const_cast<TCacheCell&>(std::as_const(*this).At(row, col));
}

const TCacheCell& Twb_CacheArray::At(int32_t row, int32_t col) const {
  // Before SetSize both counts are 0, so every index fails here.
  if (row < 0 || row >= Rows || col < 0 || col >= Cols) throw RangeError("invalid index");
  return cells_[size_t(row) * Cols + col];
}

void Twb_CacheArray::SetObject(int32_t row, int32_t col, void* object) {
  At(row, col).Object = object;
}

void Twb_CacheArray::SetFlag(int32_t row, int32_t col, uint8_t flag) {
  At(row, col).Flag = flag;
}

TCacheCell Twb_CacheArray::GetCell(int32_t row, int32_t col) const {
  return At(row, col);
}

void Twb_CacheArray::Swap(int32_t row1, int32_t col1, int32_t row2, int32_t col2) {
  std::swap(At(row1, col1), At(row2, col2));
}

void Twb_CacheArray::Refresh(TCacheCell& cell, bool clearTiles) {
  cell.Flag = 0;
  if (clearTiles && cell.Object != nullptr) {
    auto* tile = static_cast<Twb_CahPic*>(cell.Object);
    tile->Frame = 0;
    tile->SetReadyFlags(0);
  }
}

void Twb_CacheArray::Reset(int32_t row, int32_t col) {
  AnchorRow = row;
  AnchorCol = col;
  for (TCacheCell& cell : cells_) Refresh(cell, false);
}

void Twb_CacheArray::ResetAll(int32_t row, int32_t col) {
  AnchorRow = row;
  AnchorCol = col;
  for (TCacheCell& cell : cells_) Refresh(cell, true);
}

void Twb_CacheArray::MoveTo(int32_t row, int32_t col) {
  Move(row, col, false);
}

void Twb_CacheArray::MoveToAll(int32_t row, int32_t col) {
  Move(row, col, true);
}

void Twb_CacheArray::Move(int32_t row, int32_t col, bool clearTiles) {
  // The differences are taken in 64 bits because two distant anchors could overflow 32.
  const int64_t dr64 = int64_t(row) - AnchorRow, dc64 = int64_t(col) - AnchorCol;
  if (dr64 >= Rows || dr64 <= -Rows || dc64 >= Cols || dc64 <= -Cols) {
    clearTiles ? ResetAll(row, col) : Reset(row, col);
    return;
  }
  const int32_t dr = int32_t(dr64), dc = int32_t(dc64);

  // Walking from the side the grid moves towards, each cell takes its new content from a cell
  // not yet visited, and what it held travels on towards the far side: the cells that leave the
  // grid end up in the cells that enter it, by exchanges only.
  const int32_t cStep = dc < 0 ? -1 : 1, rStep = dr < 0 ? -1 : 1;
  for (int32_t ci = 0; ci < Cols; ++ci) {
    const int32_t c = cStep > 0 ? ci : Cols - 1 - ci;
    // With three rows A, B, C and a move of one row down, row 0 swaps with 1 and row 1 with 2,
    // giving B, C, A; row 2 has no partner and is skipped. The opposite order would carry C to the
    // top.
    if (c + dc < 0 || c + dc >= Cols) continue;
    for (int32_t ri = 0; ri < Rows; ++ri) {
      const int32_t r = rStep > 0 ? ri : Rows - 1 - ri;
      if (r + dr < 0 || r + dr >= Rows) continue;
      std::swap(cells_[size_t(r) * Cols + c], cells_[size_t(r + dr) * Cols + c + dc]);
    }
  }

  for (int32_t r = 0; r < Rows; ++r) {
    // With 3 rows, a move of 1 marks row 2 as entered and a move of -1 marks row 0.
    const bool rowEntered = (dr > 0 && r >= Rows - dr) || (dr < 0 && r < -dr);
    for (int32_t c = 0; c < Cols; ++c) {
      const bool colEntered = (dc > 0 && c >= Cols - dc) || (dc < 0 && c < -dc);
      if (rowEntered || colEntered) Refresh(cells_[size_t(r) * Cols + c], clearTiles);
    }
  }
  AnchorRow = row;
  AnchorCol = col;
}
