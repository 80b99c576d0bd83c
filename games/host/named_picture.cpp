/*
 * The -1 that FindNamedPicture gives without a database can go straight into DrawNamedPicture,
 * which turns away negative indexes before using the database.
 */
#include "games/host/named_picture.h"

#include "gfx/cache_pic_db.h"
#include "gfx/sprites/frame_pics.h"

int32_t FindNamedPicture(std::string_view name) {
  return CachePicDB ? CachePicDB->FindPicture(name) : -1;
}

void DrawNamedPicture(int32_t index, int32_t x, int32_t y) {
  if (index < 0 || !CachePicDB || !FramePic || !FramePic->Pixels) return;
  CachePicDB->DrawPictureToPic(index, *FramePic, x, y, true);
}
