/*
 * Both loaders return a picture object in every case, so callers need no null test; DrawPicture
 * checks for pixels instead.
 */
#include "games/host/game_pictures.h"

#include <string>

#include "gfx/jpeg_entry.h"
#include "gfx/jpeg_picture.h"
#include "gfx/sprites/frame_pics.h"
#include "world/scene/archive_pictures.h"

std::unique_ptr<Twb_Mem8bit> LoadGameSprite(Twb_MrgFile* archive, std::string_view name) {
  auto picture = std::make_unique<Twb_Mem8bit>();
  // The copy supplies the terminating zero that a string_view does not promise.
  LoadKeyedPicture(archive, std::string(name).c_str(), *picture);
  return picture;
}

std::unique_ptr<Twb_PlainPic> LoadGameJpeg(Twb_MrgFile* archive, std::string_view name) {
  auto picture = std::make_unique<Twb_PlainPic>();
  // A null archive is treated like a missing name: an empty picture and no log entry.
  const int entry = archive ? archive->IndexOf(name) : -1;
  if (entry < 0) return picture;
  TIJL_JpgToBmp decoder;
  decoder.Open(entry, *archive);
  // The size comes from the file, so it is checked before SetSize uses it.
  if (!decoder.Opened || !EntrySizeValid(decoder.Width, decoder.Height)) {
    LogBadPictureEntry(archive->FileName, entry, "not a JPEG picture");
    return picture;
  }
  picture->SetSize(decoder.Width, decoder.Height);
  if (!DecodeJpegPicture(decoder, *archive, entry, *picture)) {
    // A fresh object drops the size already set and whatever was decoded, so the caller gets the
    // same empty picture as for a missing entry.
    picture = std::make_unique<Twb_PlainPic>();
  }
  return picture;
}

void DrawPicture(const Twb_MemSur& picture, const Rect& source, int32_t x, int32_t y, bool keyed) {
  if (!picture.Pixels || !FramePic || !FramePic->Pixels) return;
  FramePic->DrawRectTo(x, y, picture, source, keyed ? 1 : 0);
}

void DrawWholePicture(const Twb_MemSur& picture, int32_t x, int32_t y, bool keyed) {
  DrawPicture(picture, Rect{0, 0, picture.Width, picture.Height}, x, y, keyed);
}
