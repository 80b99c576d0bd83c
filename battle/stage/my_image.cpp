/*
 * Finds a picture by name in an ordered list of archives, loads it, and turns cell addresses into
 * source rectangles for the drawing methods.
 */
#include "battle/stage/my_image.h"

#include "gfx/cache_pic_db.h"
#include "gfx/wb_file.h"

TMyImage::TMyImage(std::string_view name, const PictureSearch& search) {
  PictureIndex = CachePicDB ? CachePicDB->FindPicture(name) : -1;
  Twb_MrgFile* holder = nullptr;
  int entry = -1;
  for (Twb_MrgFile* archive : search.order) {
    if (archive && (entry = archive->IndexOf(name)) >= 0) {
      holder = archive;
      break;
    }
  }
  // A failed search leaves entry at -1, so the fallback sets its own.
  if (!holder && search.fallback && search.fallback->Size(0) >= 0) {
    holder = search.fallback;
    entry = 0;
  }
  if (!holder) return;
  holder->Seek(entry, 0);
  Picture = std::make_unique<Twb_Mem8bit>();
  Picture->LoadFromMrg(*holder, entry);
}

void TMyImage::SetCell(int32_t row, int32_t column, int32_t originX, int32_t originY, int32_t width,
                       int32_t height) {
  CellRow = row;
  CellColumn = column;
  CellOriginX = originX;
  CellOriginY = originY;
  CellWidth = width;
  CellHeight = height;
  // Row 2, column 3 of 40 by 30 cells with origin (5, 10) gives left 125, top 70, right 165,
  // bottom 100.
  SourceRect.left = column * width + originX;
  SourceRect.top = row * height + originY;
  SourceRect.right = SourceRect.left + width;
  SourceRect.bottom = SourceRect.top + height;
}
