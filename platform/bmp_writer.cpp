/*
 * Builds the whole bitmap in one string, 54 header bytes and then the pixel rows, and hands it to
 * WriteWholeFile in a single call. The Put helpers emit the low byte first, so the output does not
 * depend on the machine's byte order.
 */
#include "platform/bmp_writer.h"

#include <string>

#include "platform/files.h"

namespace platform {
namespace {

void Put16(std::string& out, uint16_t v) {
  out.push_back(char(v & 0xFF));
  out.push_back(char(v >> 8));
}

void Put32(std::string& out, uint32_t v) {
  Put16(out, uint16_t(v & 0xFFFF));
  Put16(out, uint16_t(v >> 16));
}

}  // namespace

bool WriteBmp24(std::string_view name, int32_t width, int32_t height,
                const std::vector<uint8_t>& bgr) {
  if (width <= 0 || height <= 0 || bgr.size() != size_t(width) * size_t(height) * 3) return false;
  const size_t rowBytes = size_t(width) * 3;
  // Rounds up to a multiple of four: a width of 5 gives 15 pixel bytes and a stride of 16, so one
  // zero byte follows each row.
  const size_t stride = (rowBytes + 3) / 4 * 4;
  const uint32_t imageSize = uint32_t(stride * size_t(height));
  constexpr uint32_t kHeaders = 14 + 40;
  std::string out;
  out.reserve(kHeaders + imageSize);
  out += "BM";
  Put32(out, kHeaders + imageSize);
  Put32(out, 0);
  Put32(out, kHeaders);
  Put32(out, 40);
  Put32(out, uint32_t(width));
  Put32(out, uint32_t(height));
  Put16(out, 1);   // planes
  Put16(out, 24);  // bits per pixel
  Put32(out, 0);   // no compression
  Put32(out, imageSize);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int32_t row = height - 1; row >= 0; --row) {
    out.append(reinterpret_cast<const char*>(bgr.data()) + size_t(row) * rowBytes, rowBytes);
    out.append(stride - rowBytes, '\0');
  }
  return WriteWholeFile(name, out);
}

}  // namespace platform
