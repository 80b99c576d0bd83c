// The cell pictures of the ground of a normal map: each visible 48 x 48 cell is a piece of its
// ground's texture with the pieces of higher-ranked neighbouring grounds blended over its edges
// through masks. Built pictures stay in a 20 x 15 grid that scrolls with the view, so only the
// cells that scroll into view are built again (on flowing maps every cell, every frame). A view
// drawn twice the same way is kept as one picture and copied while it stays the same.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gfx/cache_grid.h"
#include "gfx/wb_pic.h"
#include "world/scene/map/ground_textures.h"
#include "world/scene/normal_map.h"

// One cached cell: a picture for each of the three animation frames.
class TRusk_CahPic : public Twb_CahPic {
 public:
  TRusk_CahPic();
  std::array<Twb_PlainPic, 3> Pictures;
};

// Where the ground textures stand this frame: the animation frame and the flowing scroll.
struct GroundFrame {
  int32_t frame = 0;
  int32_t scrollX = 0, scrollY = 0;
  bool flowing = false;  // the map rebuilds every cell each frame
};

class GroundCells {
 public:
  static constexpr int32_t kColumns = 20, kRows = 15;
  static constexpr int32_t kShownColumns = 18, kShownRows = 13;

  GroundCells();

  // Anchors the grid so that its cell (0, 0) holds map cell (column, row), dropping every
  // picture; ScrollTo keeps the pictures of the cells that stay in view.
  void SetOrigin(int32_t column, int32_t row);
  void ScrollTo(int32_t column, int32_t row);

  // Builds the pictures of the 18 x 13 cells from the grid's cell (1, 1) that need it.
  void Build(const NormalMap& map, const GroundTextures& textures, const GroundFrame& frame);
  // Draws the built pictures of those cells, opaque, for the view whose top-left map pixel is
  // (viewX, viewY). A cell without a picture (one that gets no ground) is left as it is.
  void Draw(Twb_PlainPic& target, int32_t viewX, int32_t viewY);
  // How many rows from the top of a width x height target the cells of the grid anchored at
  // map cell (column, row) cover whole, once built and drawn for the view: none when one of
  // them gets no ground.
  static int32_t RowsCovered(const NormalMap& map, int32_t column, int32_t row, int32_t viewX,
                             int32_t viewY, int32_t width, int32_t height);

  // The mask atlas: 48 x 48 masks, white where the neighbour's ground shows.
  Twb_Mem8bit Mask;
  // Cell pictures built since the grid was made.
  int64_t BuildCount = 0;

 private:
  void BuildCell(const NormalMap& map, const GroundTextures& textures, const GroundFrame& frame,
                 int32_t column, int32_t row, Twb_PlainPic& picture);
  void Blend(const NormalMap& map, const GroundTextures& textures, const GroundFrame& frame,
             int32_t column, int32_t row, Twb_PlainPic& picture);

  // What a drawing of the cells depends on: the target's size, the view, the grid's anchor, the
  // pictures built so far and the picture each cell shows (none for a cell without one).
  struct Drawing {
    int32_t width = 0, height = 0, viewX = 0, viewY = 0, anchorCol = 0, anchorRow = 0;
    int64_t builds = 0;
    std::vector<const Twb_PlainPic*> pictures;
    bool operator==(const Drawing&) const = default;
  };
  void Describe(const Twb_PlainPic& target, int32_t viewX, int32_t viewY, Drawing& drawing) const;
  // The part of the target the cells cover.
  Rect Covered(const Drawing& drawing) const;
  void DrawCells(Twb_PlainPic& target, int32_t viewX, int32_t viewY) const;

  Twb_CacheArray grid_;
  std::vector<TRusk_CahPic> tiles_;
  Twb_PlainPic work_;  // black transparent
  // The cells as last drawn, and a copy of what they drew once a drawing came twice in a row:
  // a view at rest costs one copy instead of a copy per cell.
  Drawing drawing_, last_, keptDrawing_;
  Twb_PlainPic kept_;
  bool keptValid_ = false;
};

// The 48 x 48 piece of a ground code's texture that map cell (column, row) shows.
Rect GroundPiece(uint8_t code, int32_t column, int32_t row, const GroundFrame& frame);
