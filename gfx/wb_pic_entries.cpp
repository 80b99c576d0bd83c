// Loading pictures from the plain 16-bit and the run-coded 8-bit archive entries. Everything an
// entry claims is checked against the entry before it is used.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

namespace {

// 512 bytes hold 256 two-byte colours, as many as a one-byte index can reach.
constexpr int32_t kMaxPaletteBytes = 512;

// Expands h rows of w indices coded as runs (n, index) and literal tails (0, indices...) into
// palette colours. Null when the codes end early, a run passes its row's end or an index lies
// past the palette; otherwise what the codes say.
const char* DecodeRows(const uint8_t* code, const uint8_t* end, const uint16_t* palette,
                       int32_t colours, int32_t w, int32_t h, uint16_t* out) {
  // No code crosses the end of a row. With w = 5 the bytes 3, 7, 0, 1, 2 give three pixels of
  // palette[7], then the 0 makes the remaining two palette[1] and palette[2].
  for (int32_t row = 0; row < h; ++row) {
    int32_t x = 0;
    while (x < w) {
      if (code == end) return "the coded rows end early";
      const int32_t n = *code++;
      if (n == 0) {
        const int32_t rest = w - x;
        // Checked once for the whole tail, so the loop below can read without testing for the end.
        if (end - code < rest) return "the coded rows end early";
        for (int32_t i = 0; i < rest; ++i) {
          if (code[i] >= colours) return "an index lies past the palette";
          out[x + i] = palette[code[i]];
        }
        code += rest;
        x = w;
        continue;
      }
      if (code == end) return "the coded rows end early";
      const int32_t index = *code++;
      if (index >= colours) return "an index lies past the palette";
      // Must come before the fill, which would otherwise write into the next row or, on the last
      // row, past the picture.
      if (n > w - x) return "a run passes the end of its row";
      std::fill_n(out + x, n, palette[index]);
      x += n;
    }
    out += w;
  }
  // Code bytes left over after the last row are not treated as a fault.
  return nullptr;
}

}  // namespace

void Twb_PlainPic::LoadFromMrg(Twb_MrgFile& archive, int entry) {
  const int size = archive.Size(entry);
  const char* fault = nullptr;
  try {
    uint8_t header[8];
    if (size < 8) {
      fault = size < 0 ? "missing" : "shorter than its header";
    } else {
      archive.ReadAt(entry, header, 8, 0);
      const int32_t w = LoadLeI32(header), h = LoadLeI32(header + 4);
      if (!EntrySizeValid(w, h)) {
        fault = "width or height out of range";
      } else if (int64_t(w) * h * 2 > size - 8) {
        fault = "the pixels run past the entry's end";
      } else {
        if (!Allocated || w != Width || h != Height) SetSize(w, h);
        // ReadAt does not stop at the entry's end, which is why the pixel size was compared with
        // size - 8 first; without that, a false size would pull in the next entry's bytes.
        archive.ReadAt(entry, Pixels, Pitch * Height, 8);
        return;
      }
    }
  } catch (const StreamError&) {
    fault = "cannot be read";
  }
  // Failures meet here with fault set. A read that broke off must not leave a picture of old or
  // half-loaded pixels.
  FreePixels();
  LogBadPictureEntry(archive.FileName, entry, fault);
}

void Twb_Mem8bit::LoadFromMrg(Twb_MrgFile& archive, int entry) {
  const char* fault = nullptr;
  try {
    const int size = archive.Size(entry);
    const int position = size < 0 ? 0 : archive.Tell(entry);
    int64_t left = int64_t(size) - position;  // bytes of the entry from the read position on
    // Does the bounds check that ReadNext leaves out. When too little is left it reads nothing and
    // answers false; otherwise the entry's cursor and left move on together.
    const auto take = [&](void* buffer, int64_t count) {
      if (count > left) return false;
      archive.ReadNext(entry, buffer, int(count));
      left -= count;
      return true;
    };
    uint8_t header[20];
    uint16_t palette[kMaxPaletteBytes / 2] = {};
    uint8_t countBytes[4];
    if (size < 0) {
      fault = "missing";
    } else if (position < 0 || position > size) {
      fault = "the read position lies outside the entry";
    } else if (!take(header, sizeof header)) {
      fault = "shorter than its header";
    } else {
      // The 20 header bytes are five 32-bit values: width, height, HeaderA, HeaderB and the
      // palette size in bytes.
      const int32_t w = LoadLeI32(header), h = LoadLeI32(header + 4);
      const int32_t paletteBytes = LoadLeI32(header + 16);
      // Stored before the checks, and FreePixels does not reset them, so they hold this entry's
      // values even when the load then fails.
      HeaderA = LoadLeI32(header + 8);
      HeaderB = LoadLeI32(header + 12);
      if (!EntrySizeValid(w, h)) {
        fault = "width or height out of range";
      } else if (paletteBytes < 0 || paletteBytes > kMaxPaletteBytes || paletteBytes % 2 != 0) {
        fault = "palette size out of range";
      } else if (!take(palette, paletteBytes) || !take(countBytes, 4)) {
        fault = "the palette runs past the entry's end";
      } else {
        const int32_t codedBytes = LoadLeI32(countBytes);
        std::vector<uint8_t> coded;
        if (codedBytes < 0 || codedBytes > left) {
          fault = "the coded rows run past the entry's end";
        } else {
          coded.resize(size_t(codedBytes));
          // The answer needs no test, as codedBytes was compared with left just above.
          take(coded.data(), codedBytes);
          for (uint16_t& colour : palette) colour = LoadLe16(&colour);
          AllocatePixels(w, h);
          // Only the colours actually read may be used: a palette of 16 bytes gives 8 colours, and
          // index 8 is a fault. The rows decoded before a fault are thrown away by FreePixels
          // below.
          fault = DecodeRows(coded.data(), coded.data() + coded.size(), palette, paletteBytes / 2,
                             w, h, Pixels);
          if (fault == nullptr) return;
        }
      }
    }
  } catch (const StreamError&) {
    fault = "cannot be read";
  } catch (const RangeError&) {  // a read position that was never set
    fault = "cannot be read";
  }
  FreePixels();
  LogBadPictureEntry(archive.FileName, entry, fault);
}
