// One large ground picture, stored as a single JPEG entry, drawn in tiles of 64 x 64 pixels that
// are decoded as they come into view and kept in a small grid that scrolls with the view. Scene
// maps draw their ground with one, and so does the battle screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gfx/cache_grid.h"
#include "gfx/jpeg_entry.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

class TGroundHandle {
 public:
  static constexpr int32_t kTile = 64;
  static constexpr int32_t kCacheColumns = 16, kCacheRows = 11;
  static constexpr int32_t kDrawColumns = 14, kDrawRows = 10;

  // The tile pictures, an empty tile grid and the fourteen ground archives (a damaged one is
  // logged and left out).
  TGroundHandle();

  // Opens the entry of that name from the newest archive holding it (SceneBG14 first, SceneBG
  // last); a name no archive holds changes nothing.
  void SetGround(std::string_view name);
  void SetGroundSize(int32_t width, int32_t height);
  // Draws the ground for the view whose top-left is ground pixel (viewX, viewY) into the frame
  // picture. Tiles left of or above the ground are not drawn; parts of tiles beyond its right or
  // bottom edge are black.
  void Draw(int32_t viewX, int32_t viewY);

  int32_t LastTileColumn = 0, LastTileRow = 0;
  int32_t TileColumn = 0, TileRow = 0;
  int32_t ViewX = 0, ViewY = 0;
  int32_t DrawColumns = kDrawColumns, DrawRows = kDrawRows;
  int32_t LimitColumns = 0, LimitRows = 0;
  int32_t GroundWidth = 0, GroundHeight = 0;
  int32_t TilesAcross = 0, TilesDown = 0;
  int64_t DecodeCount = 0;  // tiles decoded since creation

 private:
  void DecodeTile(int32_t column, int32_t row, Twb_PlainPic& tile);

  std::array<Twb_PlainPic, kCacheColumns * kCacheRows> tiles_;
  Twb_CacheArray cache_;
  std::vector<std::unique_ptr<Twb_MrgFile>> archives_;  // SceneBG14 first
  std::vector<uint8_t> buffer_;
  TIJL_JpgToBmp decoder_;
};
