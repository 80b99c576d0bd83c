/*
 * Decodes cursor files into ARGB frames and timed steps. ParseCursorFile looks at the leading
 * tags: an animation goes to ParseAni, which hands each icon chunk to ParseIcon, and anything else
 * goes to ParseIcon directly; the pixels are decoded by DecodeDib. A failure leaves its reason
 * through Fail and travels up as false, and ParseCursorFile then drops the partly filled
 * animation.
 */
#include "platform/cursor_file.h"

#include <algorithm>
#include <cstdint>

#include "platform/files.h"

namespace platform {
namespace {

constexpr int32_t kMaxSide = 256;

// Little-endian reads that refuse to leave the data.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}
  bool Has(size_t at, size_t count) const {
    // Compares with the space left instead of adding, because at + count could wrap for a huge
    // count.
    return at <= data_.size() && count <= data_.size() - at;
  }
  // The getters do no range check of their own; the caller must have tested the range first.
  uint8_t U8(size_t at) const { return uint8_t(data_[at]); }
  uint16_t U16(size_t at) const { return uint16_t(U8(at) | U8(at + 1) << 8); }
  uint32_t U32(size_t at) const { return uint32_t(U16(at)) | uint32_t(U16(at + 2)) << 16; }
  std::string_view Tag(size_t at) const { return data_.substr(at, 4); }
  std::string_view Slice(size_t at, size_t count) const { return data_.substr(at, count); }
  size_t Size() const { return data_.size(); }

 private:
  std::string_view data_;
};

bool Fail(std::string& error, const char* reason) {
  error = reason;
  return false;
}

// A device-independent bitmap of an icon entry: the colour rows, then the 1-bit mask, both
// bottom-up, each row padded to four bytes; the header's height counts both.
bool DecodeDib(const Bytes& b, size_t at, size_t size, CursorImage& image, std::string& error) {
  if (size >= 8 && b.Slice(at, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) {
    return Fail(error, "PNG cursor pictures are not supported");
  }
  if (size < 40 || b.U32(at) < 40 || b.U32(at) > size) return Fail(error, "bad bitmap header");
  const int32_t width = int32_t(b.U32(at + 4));
  // A 32 x 32 picture states a height of 64. A negative height stays negative or becomes 0 and is
  // refused below.
  const int32_t height = int32_t(b.U32(at + 8)) / 2;
  const uint16_t bits = b.U16(at + 14);
  if (b.U32(at + 16) != 0) return Fail(error, "compressed cursor bitmap");
  // The limit also keeps the stride and size products below small enough not to overflow.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    return Fail(error, "bad cursor size");
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) {
    return Fail(error, "unsupported cursor colour depth");
  }
  uint32_t paletteSize = 0;
  if (bits <= 8) {
    const uint32_t used = b.U32(at + 32);
    // A count of 0, or one beyond what the depth can index, means a full table: at 4 bits, 0 and
    // 300 both give 16 entries, while 10 gives 10.
    paletteSize = used != 0 && used <= (1u << bits) ? used : 1u << bits;
  }
  // The palette follows the header at its stated size, which may exceed 40 bytes.
  const size_t paletteAt = at + b.U32(at);
  const size_t colourAt = paletteAt + paletteSize * 4;
  // Rounds the row's bits up to 32-bit words: 5 pixels of 24 bits are 120 bits, so 4 words or 16
  // bytes.
  const size_t colourStride = (size_t(width) * bits + 31) / 32 * 4;
  const size_t maskAt = colourAt + colourStride * size_t(height);
  const size_t maskStride = (size_t(width) + 31) / 32 * 4;
  // The mask comes last, so this one test covers the palette and colour rows as well, and the
  // loops below read without further checks.
  if (!b.Has(at, size) || maskAt + maskStride * size_t(height) > at + size) {
    return Fail(error, "cursor bitmap shorter than its size");
  }
  image.width = width;
  image.height = height;
  image.argb.assign(size_t(width) * size_t(height), 0);
  bool anyAlpha = false;
  for (int32_t row = 0; row < height; ++row) {
    const size_t line = colourAt + size_t(height - 1 - row) * colourStride;
    const size_t maskLine = maskAt + size_t(height - 1 - row) * maskStride;
    for (int32_t x = 0; x < width; ++x) {
      uint32_t argb = 0;
      if (bits == 32) {
        const size_t p = line + size_t(x) * 4;
        argb = uint32_t(b.U8(p + 3)) << 24 | uint32_t(b.U8(p + 2)) << 16 |
               uint32_t(b.U8(p + 1)) << 8 | b.U8(p);
        anyAlpha = anyAlpha || (argb >> 24) != 0;
      } else if (bits == 24) {
        const size_t p = line + size_t(x) * 3;
        argb = 0xFF000000u | uint32_t(b.U8(p + 2)) << 16 | uint32_t(b.U8(p + 1)) << 8 | b.U8(p);
      } else {
        const size_t bit = size_t(x) * bits;
        // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 8
        // - 4 - 4 = 0.
        const uint32_t index = (b.U8(line + bit / 8) >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // An index beyond the palette leaves the pixel at 0, which is transparent.
        if (index < paletteSize) {
          const size_t p = paletteAt + index * 4;
          argb = 0xFF000000u | uint32_t(b.U8(p + 2)) << 16 | uint32_t(b.U8(p + 1)) << 8 | b.U8(p);
        }
      }
      const bool masked = (b.U8(maskLine + size_t(x) / 8) >> (7 - x % 8)) & 1;
      // A 32-bit pixel is kept as read, since whether the mask counts is known only after every
      // alpha byte has been seen.
      if (bits != 32 && masked) argb = 0;
      image.argb[size_t(row) * size_t(width) + size_t(x)] = argb;
    }
  }
  // 32-bit pictures without any alpha use the mask like the others.
  if (bits == 32 && !anyAlpha) {
    for (int32_t row = 0; row < height; ++row) {
      const size_t maskLine = maskAt + size_t(height - 1 - row) * maskStride;
      for (int32_t x = 0; x < width; ++x) {
        uint32_t& argb = image.argb[size_t(row) * size_t(width) + size_t(x)];
        const bool masked = (b.U8(maskLine + size_t(x) / 8) >> (7 - x % 8)) & 1;
        argb = masked ? 0 : (argb | 0xFF000000u);
      }
    }
  }
  return true;
}

// An icon or cursor directory; the first picture is taken.
bool ParseIcon(std::string_view data, CursorImage& image, std::string& error) {
  const Bytes b(data);
  // The 6-byte directory header and one 16-byte entry.
  if (!b.Has(0, 22)) return Fail(error, "cursor file too short");
  const uint16_t type = b.U16(2);
  if (b.U16(0) != 0 || (type != 1 && type != 2) || b.U16(4) == 0) {
    return Fail(error, "not a cursor or icon file");
  }
  const uint32_t size = b.U32(6 + 8);
  const uint32_t offset = b.U32(6 + 12);
  // DecodeDib reads its header fields relying on this check.
  if (!b.Has(offset, size)) return Fail(error, "cursor picture outside the file");
  if (!DecodeDib(b, offset, size, image, error)) return false;
  // Icons have no hot spot; their first field is the plane count.
  image.hotX = type == 2 ? b.U16(6 + 4) : 0;
  image.hotY = type == 2 ? b.U16(6 + 6) : 0;
  // A hot spot outside the picture resets both coordinates: (40, 5) in a 32 x 32 picture becomes
  // (0, 0).
  if (image.hotX >= image.width || image.hotY >= image.height) image.hotX = image.hotY = 0;
  return true;
}

std::vector<uint32_t> ReadTable(const Bytes& b, size_t at, size_t size) {
  // An incomplete last value is ignored: 10 bytes give 2 values.
  std::vector<uint32_t> values(size / 4);
  for (size_t i = 0; i < values.size(); ++i) values[i] = b.U32(at + i * 4);
  return values;
}

bool ParseAni(const Bytes& b, CursorAnimation& out, std::string& error) {
  // The RIFF size leaves out its own tag and size field, hence the 8; the real data length caps
  // it.
  const size_t end = std::min<size_t>(b.Size(), size_t(b.U32(4)) + 8);
  uint32_t defaultRate = 0, flags = 0;
  bool header = false;
  std::vector<uint32_t> rates, sequence;
  for (size_t at = 12; at + 8 <= end;) {
    const std::string_view tag = b.Tag(at);
    const uint32_t size = b.U32(at + 4);
    const size_t body = at + 8;
    if (!b.Has(body, size) || body + size > end) return Fail(error, "animation chunk past the end");
    if (tag == "anih") {
      // The flags are the last field read, at 32 to 35, so 36 bytes are needed.
      if (size < 36) return Fail(error, "short animation header");
      defaultRate = b.U32(body + 28);
      flags = b.U32(body + 32);
      header = true;
    } else if (tag == "rate") {
      rates = ReadTable(b, body, size);
    } else if (tag == "seq ") {
      sequence = ReadTable(b, body, size);
    } else if (tag == "LIST" && size >= 4 && b.Tag(body) == "fram") {
      for (size_t f = body + 4; f + 8 <= body + size;) {
        const uint32_t frameSize = b.U32(f + 4);
        // Compared with the bytes left in the list, so a huge frame size cannot wrap the sum.
        if (frameSize > body + size - (f + 8)) return Fail(error, "animation frame past the end");
        if (b.Tag(f) == "icon") {
          CursorImage image;
          if (!ParseIcon(b.Slice(f + 8, frameSize), image, error)) return false;
          out.frames.push_back(std::move(image));
        }
        // Chunks are padded to an even length: a frame of 5 bytes advances by 8 + 5 + 1 = 14.
        f += 8 + frameSize + (frameSize & 1);
      }
    }
    at = body + size + (size & 1);
  }
  if (!header) return Fail(error, "animation without header");
  if ((flags & 1) == 0) return Fail(error, "animation frames are not cursor pictures");
  if (out.frames.empty()) return Fail(error, "animation without frames");
  // Steps are built only after the loop because the tables and frames may come in any order.
  // Without a sequence each frame is shown once in file order; a sequence of 0, 1, 2, 1 makes four
  // steps from three frames.
  const size_t stepCount = sequence.empty() ? out.frames.size() : sequence.size();
  for (size_t i = 0; i < stepCount; ++i) {
    const uint32_t frame = sequence.empty() ? uint32_t(i) : sequence[i];
    if (frame >= out.frames.size()) return Fail(error, "animation step names a missing frame");
    // Rates belong to steps, not frames; steps past the end of the table take the header's rate.
    const uint32_t jiffies = i < rates.size() ? rates[i] : defaultRate;
    // Rates count sixtieths of a second; a step longer than the millisecond clock holds waits
    // as long as it can.
    const uint64_t ms = uint64_t(jiffies) * 1000 / 60;
    // A rate of 10 gives 10 * 1000 / 60 = 166 ms, rounded down.
    out.steps.push_back({frame, uint32_t(std::min<uint64_t>(ms, UINT32_MAX))});
  }
  return true;
}

}  // namespace

std::optional<CursorAnimation> ParseCursorFile(std::string_view data, std::string& error) {
  const Bytes b(data);
  CursorAnimation animation;
  // The length test comes first because reading the tags needs 12 bytes.
  if (b.Has(0, 12) && b.Tag(0) == "RIFF" && b.Tag(8) == "ACON") {
    if (!ParseAni(b, animation, error)) return std::nullopt;
    return animation;
  }
  CursorImage image;
  if (!ParseIcon(data, image, error)) return std::nullopt;
  animation.frames.push_back(std::move(image));
  animation.steps.push_back({0, 0});
  return animation;
}

std::optional<CursorAnimation> ReadCursorFile(std::string_view name, std::string& error) {
  std::string data;
  if (!ReadWholeFile(name, data)) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return ParseCursorFile(data, error);
}

}  // namespace platform
