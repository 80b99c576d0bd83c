/*
 * Draws a large picture as tiles that are decoded on demand. SetGround picks an archive entry and
 * hands its size to SetGroundSize, which resets the tile grid; Draw moves the grid with the view
 * and calls DecodeTile for each tile in reach whose flag is 0. The flag is set whether or not
 * decoding worked, so a failed tile stays black and is not tried again while the grid holds it.
 */
#include "world/scene/map/ground_handle.h"

#include <algorithm>
#include <string>

#include "gfx/sprites/frame_pics.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/normal_map.h"

namespace {

constexpr int32_t kBufferBytes = 16394;  // one tile of three-byte pixels and some

}  // namespace

TGroundHandle::TGroundHandle() : buffer_(kBufferBytes) {
  for (Twb_PlainPic& tile : tiles_) tile.SetSize(kTile, kTile);
  cache_.SetSize(kCacheRows, kCacheColumns);
  for (int32_t r = 0; r < kCacheRows; ++r)
    for (int32_t c = 0; c < kCacheColumns; ++c)
      cache_.SetObject(r, c, &tiles_[size_t(r) * kCacheColumns + c]);
  cache_.Reset(0, 0);
  for (int32_t n = 14; n >= 1; --n) {
    const std::string name = "Pic\\SceneBG" + (n > 1 ? std::to_string(n) : std::string()) + ".mrg";
    if (auto archive = OpenOptionalArchive(name)) archives_.push_back(std::move(archive));
  }
}

void TGroundHandle::SetGround(std::string_view name) {
  for (const auto& archive : archives_) {
    const int entry = archive->IndexOf(name);
    if (entry < 0) continue;
    // The first archive that has the name decides: if its entry does not open, the size becomes 0
    // and the older archives are not asked.
    decoder_.Open(entry, *archive);
    SetGroundSize(decoder_.Opened ? decoder_.Width : 0, decoder_.Opened ? decoder_.Height : 0);
    return;
  }
}

void TGroundHandle::SetGroundSize(int32_t width, int32_t height) {
  GroundWidth = width;
  GroundHeight = height;
  TilesAcross = width / kTile + (width % kTile != 0 ? 1 : 0);
  TilesDown = height / kTile + (height % kTile != 0 ? 1 : 0);
  LimitColumns = std::min(TilesAcross, kDrawColumns);
  LimitRows = std::min(TilesDown, kDrawRows);
  DrawColumns = kDrawColumns;
  DrawRows = kDrawRows;
  // Tiles of the former ground must go, but the anchor stays, since Draw moves the grid only when
  // the view's tile differs from the last one.
  cache_.Reset(cache_.AnchorRow, cache_.AnchorCol);
}

void TGroundHandle::Draw(int32_t viewX, int32_t viewY) {
  ViewX = viewX;
  ViewY = viewY;
  // Rounding down matters left of the ground: viewX -10 gives tile -1, which is skipped, and tile
  // 0 lands at x = 10.
  TileColumn = FloorDiv(viewX, kTile);
  TileRow = FloorDiv(viewY, kTile);
  if (TileColumn != LastTileColumn || TileRow != LastTileRow) {
    cache_.MoveTo(TileRow, TileColumn);
    LastTileColumn = TileColumn;
    LastTileRow = TileRow;
  }
  // At least ten tiles each way count as ground, so one 5 tiles wide gets black tiles in columns 5
  // to 9.
  const int32_t lastColumn = std::max(9, TilesAcross - 1), lastRow = std::max(9, TilesDown - 1);
  for (int32_t i = 1; i <= DrawColumns; ++i) {
    for (int32_t j = 1; j <= DrawRows; ++j) {
      const int32_t c = TileColumn + i - 1, r = TileRow + j - 1;
      TCacheCell cell = cache_.GetCell(j - 1, i - 1);
      auto* tile = static_cast<Twb_PlainPic*>(cell.Object);
      if (cell.Flag == 0 && c >= 0 && r >= 0 && c <= lastColumn && r <= lastRow) {
        DecodeTile(c, r, *tile);
        cache_.SetFlag(j - 1, i - 1, 1);
        // cell is a copy, so the flag is needed here as well as in the grid for the test below.
        cell.Flag = 1;
      }
      if (cell.Flag != 0 && FramePic)
        FramePic->DrawTo(kTile * c - viewX, kTile * r - viewY, *tile, 0);
    }
  }
}

void TGroundHandle::DecodeTile(int32_t column, int32_t row, Twb_PlainPic& tile) {
  ++DecodeCount;
  std::fill_n(tile.Pixels, size_t(kTile) * kTile, uint16_t(0));
  if (!decoder_.Opened) return;
  // The part of the tile that lies on the picture; the rest stays black.
  const Rect part{kTile * column, kTile * row, std::min(kTile * (column + 1), decoder_.Width),
                  std::min(kTile * (row + 1), decoder_.Height)};
  if (part.Empty()) return;
  const int32_t channels = decoder_.Channels;
  // Decoded rows are padded to a multiple of 4 bytes: 41 pixels of 3 bytes take 123, so the pitch
  // is 124.
  const int32_t pitch = (part.Width() * channels + 3) / 4 * 4;
  decoder_.Decode(buffer_.data(), part);
  if (!decoder_.Opened) return;  // the picture could not be decoded
  for (int32_t y = 0; y < part.Height(); ++y) {
    const uint8_t* p = buffer_.data() + size_t(y) * pitch;
    uint16_t* out = tile.Pixels + size_t(y) * kTile;
    for (int32_t x = 0; x < part.Width(); ++x, p += channels) {
      // Three-byte pixels come as blue, green, red; otherwise the first byte serves for all three.
      // They are packed as 5, 6 and 5 bits with red on top.
      const uint8_t b = p[0], g = channels == 3 ? p[1] : p[0], rd = channels == 3 ? p[2] : p[0];
      out[x] = uint16_t((b >> 3) | ((g >> 2) << 5) | ((rd >> 3) << 11));
    }
  }
}
