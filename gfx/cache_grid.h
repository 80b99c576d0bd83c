// A grid of cached tiles around the view that follows the view: when its anchor moves, the cells
// still in view move with it and keep their tiles, and the cells that scrolled out are reused,
// flagged for refilling, for the tiles that scrolled in. The grid never creates or frees tiles.
#pragma once

#include <cstdint>
#include <vector>

// A tile with up to three frame pictures; the grid's clearing moves reset it.
class Twb_CahPic {
 public:
  virtual ~Twb_CahPic() = default;

  void SetReadyFlags(uint8_t value) { Ready[0] = Ready[1] = Ready[2] = value; }

  int32_t Frame = 0;             // the current frame picture, 0 to 2
  uint8_t Ready[3] = {0, 0, 0};  // 0: that frame picture must be drawn again
};

struct TCacheCell {
  uint8_t Flag = 0;        // 0: the tile must be refilled
  void* Object = nullptr;  // the tile; not owned
};

// The first index runs over Rows, the second over Cols. Errors are RangeError.
class Twb_CacheArray {
 public:
  // Rows and columns below 3 fail with "invalid row, col" and leave the grid as it was.
  void SetSize(int32_t rows, int32_t cols);

  // An index outside the grid fails with "invalid index".
  void SetObject(int32_t row, int32_t col, void* object);
  void SetFlag(int32_t row, int32_t col, uint8_t flag);
  TCacheCell GetCell(int32_t row, int32_t col) const;
  void Swap(int32_t row1, int32_t col1, int32_t row2, int32_t col2);

  // Anchors the grid at (row, col) and flags every cell for refilling.
  void Reset(int32_t row, int32_t col);
  // Moves the anchor: afterwards the cell at (r - dr, c - dc) is the one that was at (r, c);
  // the cells that entered the grid are flagged. A move of a whole grid size or more is a Reset.
  void MoveTo(int32_t row, int32_t col);

  // As Reset and MoveTo, and the refreshed cells' tiles, which must be Twb_CahPic objects, also
  // go back to frame 0 with no frame ready. Empty cells are passed over.
  void ResetAll(int32_t row, int32_t col);
  void MoveToAll(int32_t row, int32_t col);

  int32_t AnchorRow = 0, AnchorCol = 0;
  int32_t Rows = 0, Cols = 0;

 private:
  TCacheCell& At(int32_t row, int32_t col);
  const TCacheCell& At(int32_t row, int32_t col) const;
  void Move(int32_t row, int32_t col, bool clearTiles);
  void Refresh(TCacheCell& cell, bool clearTiles);

  std::vector<TCacheCell> cells_;
};
