// A picture set of the battle screen: an 8-bit picture the battle's blitting modes draw from,
// addressed in rectangular cells, and the index of the same name in the named picture
// database, which the status display draws through.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "gfx/wb_pic.h"
#include "platform/rect.h"

class Twb_MrgFile;

// Where a set's picture is looked for: the first archive of the order that holds the name
// (null entries are skipped); entry 0 of the fallback stands in for a name none holds.
struct PictureSearch {
  std::span<Twb_MrgFile* const> order;
  Twb_MrgFile* fallback = nullptr;
};

class TMyImage {
 public:
  // Loads the set of the name; without any picture Picture stays null.
  TMyImage(std::string_view name, const PictureSearch& search);

  // Stores the cell addressed last and its source rectangle.
  void SetCell(int32_t row, int32_t column, int32_t originX, int32_t originY, int32_t width,
               int32_t height);

  // One cell drawn into the frame picture with its top-left corner at (x, y), clipped. The
  // effect picks the blit: 0 a copy (keyed skips colour 0), 1..9 but 10 a copy brightened by a
  // fixed colour per channel, 11 additive; 10 and above 11 draw nothing, as does column 9 in
  // battle kind 28.
  void DrawCell(int32_t row, int32_t column, int32_t originX, int32_t originY, int32_t width,
                int32_t height, int32_t x, int32_t y, uint8_t keyed, uint8_t effect);
  // Blended with weight min(alpha, 256) / 256, and added per channel; both keyed.
  void DrawCellAlpha(int32_t row, int32_t column, int32_t originX, int32_t originY, int32_t width,
                     int32_t height, int32_t x, int32_t y, uint16_t alpha);
  void DrawCellAdditive(int32_t row, int32_t column, int32_t originX, int32_t originY,
                        int32_t width, int32_t height, int32_t x, int32_t y);

  // The battle frame's layers drawn from this set (the "Chip2" set): the cells' marks and
  // labels before the fighters, the cursor cell and the overlay after them.
  void DrawCellMarkers();
  void DrawCursorCell();
  void DrawBattleOverlay();

  Rect SourceRect;
  std::unique_ptr<Twb_Mem8bit> Picture;
  int32_t PictureIndex = -1;
  uint16_t Frame = 0;  // advanced and wrapped by the set's users
  int32_t CellOriginX = 0, CellOriginY = 0, CellColumn = 0, CellRow = 0;
  int32_t CellWidth = 0, CellHeight = 0;
};
