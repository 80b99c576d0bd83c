#include "gfx/jpeg_picture.h"

#include <cstring>
#include <vector>

bool DecodeJpegPicture(TIJL_JpgToBmp& decoder, Twb_MrgFile& archive, int entry,
                       Twb_PlainPic& picture) {
  if (picture.Pixels == nullptr) return false;
  const int32_t w = picture.Width, h = picture.Height;
  decoder.Open(entry, archive);
  if (!decoder.Opened || decoder.Channels != 3 || decoder.Width < w || decoder.Height < h) {
    LogBadPictureEntry(archive.FileName, entry, "not a colour JPEG picture of the size shown");
    return false;
  }
  // One buffer for every decode; rows come padded to 4 bytes and are packed before conversion.
  static std::vector<uint8_t> buffer;
  const size_t rowBytes = size_t(w) * 3;
  const size_t paddedRow = (rowBytes + 3) & ~size_t(3);
  buffer.resize(paddedRow * size_t(h));
  decoder.Decode(buffer.data(), Rect{0, 0, w, h});
  if (!decoder.Opened) return false;  // the decoder has told the player
  if (paddedRow != rowBytes) {
    for (int32_t row = 1; row < h; ++row) {
      std::memmove(buffer.data() + rowBytes * row, buffer.data() + paddedRow * row, rowBytes);
    }
  }
  picture.FromBGR24(buffer.data());
  return true;
}
