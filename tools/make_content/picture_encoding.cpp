/*
 * Turns a finished Canvas into the bytes that go into an archive or a file. The 16-bit forms share
 * Entry and differ only in the header, JpegData hands the pixels to TurboJPEG, and EightBitEntryOf
 * reduces the colours to a palette before EightBitEntry packs them.
 */
#include "tools/make_content/picture_encoding.h"

#include <turbojpeg.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "base/byte_order.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/make_content/canvas.h"

namespace {

// The size words, an optional pixel byte count, then the pixels.
std::string Entry(const Canvas& canvas, bool counted) {
  const std::vector<uint16_t> pixels = canvas.ToRgb565();
  // A 144 x 20 button strip has 2880 pixels, so its counted entry holds 12 + 5760 bytes.
  const size_t header = counted ? 12 : 8;
  std::string entry(header + 2 * pixels.size(), '\0');
  StoreLe32(entry.data(), uint32_t(canvas.Width()));
  StoreLe32(entry.data() + 4, uint32_t(canvas.Height()));
  if (counted) StoreLe32(entry.data() + 8, uint32_t(2 * pixels.size()));
  for (size_t i = 0; i < pixels.size(); ++i) StoreLe16(entry.data() + header + 2 * i, pixels[i]);
  return entry;
}

}  // namespace

std::string CountedEntry(const Canvas& canvas) {
  return Entry(canvas, true);
}

std::string PlainEntry(const Canvas& canvas) {
  return Entry(canvas, false);
}

std::string JpegData(const Canvas& canvas, int quality) {
  std::vector<unsigned char> rgb;
  rgb.reserve(canvas.Pixels().size() * 3);
  for (const Rgb& p : canvas.Pixels()) rgb.insert(rgb.end(), {p.r, p.g, p.b});
  tjhandle handle = tjInitCompress();
  // A null buffer with size 0 makes TurboJPEG allocate the output itself, which is why it is
  // released with tjFree.
  unsigned char* jpeg = nullptr;
  unsigned long size = 0;
  const bool ok = handle != nullptr &&
                  tjCompress2(handle, rgb.data(), canvas.Width(), 0, canvas.Height(), TJPF_RGB,
                              &jpeg, &size, TJSAMP_420, quality, TJFLAG_ACCURATEDCT) == 0;
  // The bytes are copied out before the buffer is freed, and the throw waits until buffer and
  // handle are released.
  std::string data = ok ? std::string(reinterpret_cast<const char*>(jpeg), size) : std::string();
  if (jpeg) tjFree(jpeg);
  if (handle) tjDestroy(handle);
  if (!ok) throw std::runtime_error("JPEG encoding failed");
  return data;
}

std::string EightBitEntryOf(const Canvas& canvas) {
  const std::vector<uint16_t> pixels = canvas.ToRgb565();
  // Drop low bits of each channel until the colours fit a palette; 0 (black) is never changed.
  for (int drop = 0; drop <= 4; ++drop) {
    // With drop 2 the mask is 0xE79C: the low two bits of each channel are cleared.
    const uint16_t keep = uint16_t((0x1F >> drop << drop) << 11 | (0x3F >> drop << drop) << 5 |
                                   (0x1F >> drop << drop));
    std::map<uint16_t, uint8_t> index;
    std::vector<uint16_t> palette;
    std::vector<uint8_t> indices(pixels.size());
    bool fits = true;
    for (size_t i = 0; i < pixels.size() && fits; ++i) {
      // A dark colour whose bits are all masked away becomes 1, so it does not turn into the
      // colour key.
      const uint16_t colour = pixels[i] == 0 ? 0 : std::max<uint16_t>(pixels[i] & keep, 1);
      // The index would wrap to 0 at the 257th colour, but that colour also clears fits, so the
      // pass is discarded.
      auto [it, added] = index.try_emplace(colour, uint8_t(palette.size()));
      if (added) {
        fits = palette.size() < 256;
        palette.push_back(colour);
      }
      indices[i] = it->second;
    }
    if (fits) return EightBitEntry(canvas.Width(), canvas.Height(), palette, indices);
  }
  throw std::runtime_error("a picture has too many colours for an 8-bit entry");
}
