/*
 * Reads a JPEG entry from an archive through TurboJPEG and hands out rectangles of it as rows
 * padded to four bytes. Open loads the compressed data and checks its header; the first Decode
 * unpacks the whole picture, and later ones copy from that until Close or another Open. Open
 * reports failure only by leaving Opened false, so callers must test it before they use the size.
 */
#include "gfx/jpeg_entry.h"

#include <turbojpeg.h>

#include <cstdio>
#include <cstring>

#include "base/errors.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/sysinfo.h"

namespace {

// Far beyond any picture of the game; a header claiming more is taken as damaged.
constexpr int64_t kMaxPixels = int64_t(64) << 20;

}  // namespace

TIJL_JpgToBmp::TIJL_JpgToBmp() : handle_(tjInitDecompress()) {}

TIJL_JpgToBmp::~TIJL_JpgToBmp() {
  if (handle_ != nullptr) tjDestroy(handle_);
}

void TIJL_JpgToBmp::Close() {
  Opened = false;
  data_.clear();
  whole_ = {};
}

void TIJL_JpgToBmp::Open(int index, Twb_MrgFile& archive) {
  Close();
  const int size = archive.Size(index);
  if (handle_ == nullptr || size <= 0) return;
  data_.resize(size_t(size));
  try {
    archive.ReadAll(index, data_.data());
  } catch (const StreamError&) {  // the archive reader has logged it
    data_.clear();
    return;
  }

  int width = 0, height = 0, subsampling = 0, colourSpace = 0;
  // Data that ends before the frame header reads as a picture of no size.
  if (tjDecompressHeader3(handle_, data_.data(), data_.size(), &width, &height, &subsampling,
                          &colourSpace) != 0 ||
      width <= 0 || height <= 0) {
    data_.clear();
    return;
  }
  // TurboJPEG cannot turn these two colour spaces into the BGR or grey pixels that Decode asks
  // for.
  if (colourSpace == TJCS_CMYK || colourSpace == TJCS_YCCK) {
    data_.clear();
    return;
  }
  // Multiplied in 64 bits, since 65535 x 65535 would overflow an int. A picture of 8192 x 8192 is
  // exactly at the limit and passes.
  if (int64_t(width) * height > kMaxPixels) {
    char text[256];
    std::snprintf(text, sizeof text, "%s: JPEG entry %d claims %d x %d pixels",
                  archive.FileName.c_str(), index, width, height);
    WriteErrorLog(text);
    data_.clear();
    return;
  }
  // Set only on success, so after a failed Open these may still describe an earlier picture.
  Width = width;
  Height = height;
  Channels = colourSpace == TJCS_GRAY ? 1 : 3;
  Opened = true;
}

void TIJL_JpgToBmp::Decode(uint8_t* buffer, const Rect& rect) {
  if (!Opened) return;
  if (rect.left < 0 || rect.top < 0 || rect.right > Width || rect.bottom > Height ||
      rect.left > rect.right || rect.top > rect.bottom) {
    char text[160];
    std::snprintf(text, sizeof text, "JPEG rectangle (%d, %d, %d, %d) outside a %d x %d picture",
                  rect.left, rect.top, rect.right, rect.bottom, Width, Height);
    WriteErrorLog(text);
    return;
  }
  if (whole_.empty()) {
    whole_.resize(size_t(Width) * Height * Channels);
    const int format = Channels == 1 ? TJPF_GRAY : TJPF_BGR;
    // Warnings (damaged or truncated data) still give a whole picture, as they do everywhere
    // else JPEGs are shown; only errors fail.
    if (tjDecompress2(handle_, data_.data(), data_.size(), whole_.data(), Width, 0, Height, format,
                      0) != 0 &&
        tjGetErrorCode(handle_) != TJERR_WARNING) {
      platform::ShowMessageBox(ErrorText(-1));
      // Closing makes later calls return at once, so the message appears once for each opened
      // entry.
      Close();
      return;
    }
  }
  const size_t rowBytes = size_t(rect.Width()) * Channels;
  // Five BGR pixels take 15 bytes and get 1 of padding; four take 12 and get none, thanks to the
  // outer remainder. The buffer must hold the padded length for every row of the rectangle.
  const size_t pad = (4 - rowBytes % 4) % 4;
  for (int32_t row = rect.top; row < rect.bottom; ++row) {
    const uint8_t* from = whole_.data() + (size_t(row) * Width + rect.left) * Channels;
    std::memcpy(buffer, from, rowBytes);
    std::memset(buffer + rowBytes, 0, pad);
    buffer += rowBytes + pad;
  }
}

std::string TIJL_JpgToBmp::ErrorText(int code) const {
  char text[512];
  std::snprintf(text, sizeof text, "%s(%d)",
                handle_ != nullptr ? tjGetErrorStr2(handle_) : "no decoder", code);
  return text;
}
