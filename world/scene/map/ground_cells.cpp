/*
 * Builds the ground pictures of the cells around the view and draws them, keeping finished ones
 * between frames. SetOrigin or ScrollTo places the grid, Build fills the cells that lack a picture
 * or flow, and Draw paints the result, so a frame needs them in that order. For one cell,
 * BuildCell lays down its own texture and Blend adds the neighbours' edges by way of work_ and
 * Mask. Calls on the grid take the row first, while this class takes the column first.
 */
#include "world/scene/map/ground_cells.h"

#include <algorithm>

#include "world/scene/map/ground_table.h"

namespace {

struct Neighbour {
  int32_t position;  // 0 up-left .. 7 down-right
  int32_t rank;
  uint8_t code;
  uint8_t maskColumn;
};

// The eight neighbours in mask-position order.
constexpr int32_t kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

}  // namespace

TRusk_CahPic::TRusk_CahPic() {
  for (Twb_PlainPic& picture : Pictures) picture.SetSize(kCell, kCell);
}

// Still ground repeats every 10 x 8 cells, so column 13 starts at 3 * 48 = 144. Flowing ground
// repeats every 9 x 7 cells, or 432 x 336 pixels: column 10 with a scroll of 20 starts at 48 + 20
// = 68. A flowing piece starts at 431 at most and ends by 479, inside the 480 pixels that still
// ground uses.
Rect GroundPiece(uint8_t code, int32_t column, int32_t row, const GroundFrame& frame) {
  int32_t x = 0, y = 0;
  if (IsFlowingGround(code)) {
    x = FloorMod(FloorMod(column, 9) * kCell + frame.scrollX, 432);
    y = FloorMod(FloorMod(row, 7) * kCell + frame.scrollY, 336);
  } else {
    x = FloorMod(column, 10) * kCell;
    y = FloorMod(row, 8) * kCell;
  }
  return {x, y, x + kCell, y + kCell};
}

// The grid holds plain addresses into tiles_, so tiles_ must keep its size for as long as the grid
// is used.
GroundCells::GroundCells() : tiles_(size_t(kColumns) * kRows) {
  grid_.SetSize(kRows, kColumns);
  for (int32_t r = 0; r < kRows; ++r)
    for (int32_t c = 0; c < kColumns; ++c) grid_.SetObject(r, c, &tiles_[size_t(r) * kColumns + c]);
  Mask.SetKeyFlag(1);
  Mask.SetColorKey(0xFFFF);
  work_.SetSize(kCell, kCell);
  work_.SetKeyFlag(1);
  work_.SetColorKey(0);
}

void GroundCells::SetOrigin(int32_t column, int32_t row) {
  grid_.ResetAll(row, column);
}

void GroundCells::ScrollTo(int32_t column, int32_t row) {
  grid_.MoveToAll(row, column);
}

void GroundCells::Build(const NormalMap& map, const GroundTextures& textures,
                        const GroundFrame& frame) {
  for (int32_t r = 1; r <= kShownRows; ++r) {
    for (int32_t c = 1; c <= kShownColumns; ++c) {
      const int32_t column = grid_.AnchorCol + c, row = grid_.AnchorRow + r;
      const TMapCell& cell = map.Cell(column, row);
      if (cell.noGround != 0) continue;
      auto* tile = static_cast<TRusk_CahPic*>(grid_.GetCell(r, c).Object);
      tile->Frame = IsAnimatedGround(cell.ground) ? frame.frame : 0;
      if (!frame.flowing && tile->Ready[tile->Frame] != 0) continue;
      GroundFrame cellFrame = frame;
      // A still cell beside animated ground blends that neighbour's frame 0, so its single picture
      // stays valid in every frame.
      cellFrame.frame = tile->Frame;
      BuildCell(map, textures, cellFrame, column, row, tile->Pictures[size_t(tile->Frame)]);
      tile->Ready[tile->Frame] = 1;
      // A rebuilt picture keeps its address, so this count is what tells Draw that its kept copy
      // is out of date.
      ++BuildCount;
    }
  }
}

void GroundCells::BuildCell(const NormalMap& map, const GroundTextures& textures,
                            const GroundFrame& frame, int32_t column, int32_t row,
                            Twb_PlainPic& picture) {
  const uint8_t code = map.Cell(column, row).ground;
  picture.DrawRectTo(0, 0, textures.ForCode(code, frame.frame),
                     GroundPiece(code, column, row, frame), 0);
  Blend(map, textures, frame, column, row, picture);
}

// Higher ranks are painted later and end on top. Equal ranks can change places in the sort: ranks
// 5, 5, 3 at A, B, C swap A with C and end as C, B, A, so A is painted over B, where a stable sort
// would leave B on top.
void GroundCells::Blend(const NormalMap& map, const GroundTextures& textures,
                        const GroundFrame& frame, int32_t column, int32_t row,
                        Twb_PlainPic& picture) {
  const uint8_t own = map.Cell(column, row).ground;
  const int32_t ownRank = GroundRank(own);
  std::array<Neighbour, 8> around;
  int32_t count = 0;
  for (int32_t p = 0; p < 8; ++p) {
    const int32_t c = column + kAround[p][0], r = row + kAround[p][1];
    if (!map.InMap(c, r)) continue;
    const TMapCell& cell = map.Cell(c, r);
    around[size_t(count++)] = {p, GroundRank(cell.ground), cell.ground, cell.maskColumn};
  }
  // Exchange sort by rank: which neighbour's edge lies on top depends on this exact order.
  for (int32_t i = 0; i < count; ++i)
    for (int32_t j = i + 1; j < count; ++j)
      if (around[size_t(j)].rank < around[size_t(i)].rank)
        std::swap(around[size_t(i)], around[size_t(j)]);
  for (int32_t i = 0; i < count; ++i) {
    const Neighbour& n = around[size_t(i)];
    if (n.rank <= ownRank) continue;
    // Water leaves no edge on a cell that is not water, even when it ranks higher.
    if (IsWaterGround(n.code) && !IsWaterGround(own)) continue;
    // The neighbour's texture is cut at this cell's place, not at the neighbour's, so its pattern
    // runs on across the border.
    work_.DrawRectTo(0, 0, textures.ForCode(n.code, frame.frame),
                     GroundPiece(n.code, column, row, frame), 0);
    // Mask rows run against the positions: up-left, position 0, lies at 7 * 48 = 336 and
    // down-right at 0. The column comes from the neighbour's map cell, not from this one.
    const int32_t maskX = n.maskColumn * kCell, maskY = (7 - n.position) * kCell;
    // The mask's white pixels are skipped and leave the texture standing; what the mask paints
    // black is then skipped by the keyed draw onto the cell.
    work_.DrawRectTo(0, 0, Mask, {maskX, maskY, maskX + kCell, maskY + kCell}, 1);
    picture.DrawTo(0, 0, work_, 1);
  }
}

void GroundCells::Describe(const Twb_PlainPic& target, int32_t viewX, int32_t viewY,
                           Drawing& drawing) const {
  drawing.width = target.Width;
  drawing.height = target.Height;
  drawing.viewX = viewX;
  drawing.viewY = viewY;
  drawing.anchorCol = grid_.AnchorCol;
  drawing.anchorRow = grid_.AnchorRow;
  drawing.builds = BuildCount;
  drawing.pictures.clear();
  for (int32_t r = 1; r <= kShownRows; ++r) {
    for (int32_t c = 1; c <= kShownColumns; ++c) {
      const auto* tile = static_cast<const TRusk_CahPic*>(grid_.GetCell(r, c).Object);
      drawing.pictures.push_back(
          tile->Ready[tile->Frame] != 0 ? &tile->Pictures[size_t(tile->Frame)] : nullptr);
    }
  }
}

Rect GroundCells::Covered(const Drawing& drawing) const {
  const int64_t left = int64_t(drawing.anchorCol + 1) * kCell - drawing.viewX;
  const int64_t top = int64_t(drawing.anchorRow + 1) * kCell - drawing.viewY;
  const int64_t right = left + int64_t(kShownColumns) * kCell;
  const int64_t bottom = top + int64_t(kShownRows) * kCell;
  const auto clamp = [](int64_t v, int32_t size) {
    return int32_t(std::clamp<int64_t>(v, 0, size));
  };
  return {clamp(left, drawing.width), clamp(top, drawing.height), clamp(right, drawing.width),
          clamp(bottom, drawing.height)};
}

int32_t GroundCells::RowsCovered(const NormalMap& map, int32_t column, int32_t row, int32_t viewX,
                                 int32_t viewY, int32_t width, int32_t height) {
  for (int32_t r = 1; r <= kShownRows; ++r)
    for (int32_t c = 1; c <= kShownColumns; ++c)
      if (map.Cell(column + c, row + r).noGround != 0) return 0;
  const int64_t left = int64_t(column + 1) * kCell - viewX;
  const int64_t top = int64_t(row + 1) * kCell - viewY;
  // A gap at the left, top or right gives 0; only the bottom may fall short. With row 0 and viewY
  // 60 the top is 48 - 60 = -12, and 13 rows reach down to 612.
  if (left > 0 || top > 0 || left + int64_t(kShownColumns) * kCell < width) return 0;
  return int32_t(std::clamp<int64_t>(top + int64_t(kShownRows) * kCell, 0, height));
}

void GroundCells::DrawCells(Twb_PlainPic& target, int32_t viewX, int32_t viewY) const {
  for (int32_t r = 1; r <= kShownRows; ++r) {
    for (int32_t c = 1; c <= kShownColumns; ++c) {
      const auto* tile = static_cast<const TRusk_CahPic*>(grid_.GetCell(r, c).Object);
      if (tile->Ready[tile->Frame] == 0) continue;
      target.DrawTo((grid_.AnchorCol + c) * kCell - viewX, (grid_.AnchorRow + r) * kCell - viewY,
                    tile->Pictures[size_t(tile->Frame)], 0);
    }
  }
}

// The first drawing of a view goes cell by cell, the second does so again and saves the result,
// and from the third on the saved copy is used. Any build in between starts this over.
void GroundCells::Draw(Twb_PlainPic& target, int32_t viewX, int32_t viewY) {
  Describe(target, viewX, viewY, drawing_);
  // Only a drawing in which every cell has its picture is kept: a cell without one leaves the
  // target's own pixels, which the copy cannot know.
  const bool whole = target.Pixels != nullptr &&
                     std::find(drawing_.pictures.begin(), drawing_.pictures.end(), nullptr) ==
                         drawing_.pictures.end();
  const Rect covered = Covered(drawing_);
  if (whole && keptValid_ && drawing_ == keptDrawing_) {
    target.DrawRectTo(covered.left, covered.top, kept_, covered, 0);
  } else {
    DrawCells(target, viewX, viewY);
    // Kept only when it came twice in a row: a view that moves every frame pays no copy.
    if (whole && drawing_ == last_) {
      if (kept_.Width != target.Width || kept_.Height != target.Height)
        kept_.SetSize(target.Width, target.Height);
      kept_.DrawRectTo(covered.left, covered.top, target, covered, 0);
      keptDrawing_ = drawing_;
      keptValid_ = true;
    }
  }
  // This drawing becomes the one the next call compares with, and the older one's list is filled
  // again instead of allocating a new one.
  std::swap(last_, drawing_);
}
