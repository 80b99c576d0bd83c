/*
 * Reads one direction of a sprite set out of an archive entry and unpacks its frames as they are
 * drawn. An entry is a 4-byte record count, 512 bytes of palette, 12-byte frame records, then the
 * packed data of the eight directions in turn. ReadSpriteSet checks the header and the records
 * before it reads packed bytes, and Pixels later relies on the sizes and offsets it accepted. A
 * bad entry or frame ends in a log line and false or nullptr.
 */
#include "gfx/sprites/sprite_sets.h"

#include <atomic>
#include <cstdio>
#include <vector>

#include "base/byte_order.h"
#include "base/errors.h"
#include "base/file_log.h"
#include "base/lzss.h"
#include "gfx/wb_file.h"

namespace {

constexpr int32_t kPaletteAt = 4;
constexpr int32_t kFramesAt = 4 + 512;
constexpr int32_t kFrameRecordSize = 12;
// An LZSS group of one flag byte and eight 2-byte references unpacks to at most 144 bytes, so no
// packed stream unpacks to more than 9 times its length.
constexpr int64_t kLzssMaxExpansion = 9;

bool Refuse(const Twb_MrgFile& archive, std::string_view name, const char* why) {
  char text[512];
  std::snprintf(text, sizeof text, "sprite set %.*s in %s refused: %s", int(name.size()),
                name.data(), archive.FileName.c_str(), why);
  WriteErrorLog(text);
  return false;
}

TRoleFrameInfo ParseFrameRecord(const uint8_t* p) {
  return TRoleFrameInfo{int16_t(LoadLe16(p)), int16_t(LoadLe16(p + 2)), LoadLe16(p + 4),
                        LoadLe16(p + 6), LoadLeI32(p + 8)};
}

}  // namespace

bool ReadSpriteSet(Twb_MrgFile& archive, int32_t index, std::string_view name, int32_t direction,
                   int32_t maxFrames, TSpriteFrames& out, TStampedPalette* palette) {
  if (direction < 0 || direction > 7) return false;
  try {
    const int32_t entrySize = archive.Size(index);
    uint8_t head[kFramesAt];
    if (entrySize < kFramesAt || archive.ReadAt(index, head, kFramesAt, 0) != kFramesAt)
      return Refuse(archive, name, "shorter than its header");
    const int32_t count = LoadLeI32(head);
    // Records beyond a multiple of eight belong to no direction but still take table space: a
    // count of 66 gives 8 frames per direction, and the packed data starts after all 66 records.
    const int32_t perDirection = count / 8;
    if (count < 8 || count > kMaxFrameRecords)
      return Refuse(archive, name, "frame count out of range");
    if (perDirection > maxFrames) return Refuse(archive, name, "too many frames per direction");
    const int32_t packedAt = kFramesAt + count * kFrameRecordSize;
    if (entrySize < packedAt) return Refuse(archive, name, "frame table past the entry");
    std::vector<uint8_t> table(size_t(count) * kFrameRecordSize);
    if (archive.ReadAt(index, table.data(), int32_t(table.size()), kFramesAt) != int(table.size()))
      return Refuse(archive, name, "frame table unreadable");

    // Records hold only where a frame ends, so a direction starts where the frame before it ends:
    // with 8 frames per direction, direction 3 begins at record 24 and takes its start from record
    // 23.
    const int32_t first = direction * perDirection;
    const int32_t start =
        first == 0 ? 0 : ParseFrameRecord(&table[size_t(first - 1) * kFrameRecordSize]).DataEnd;
    const int32_t packedSize = entrySize - packedAt;
    if (start < 0 || start > packedSize) return Refuse(archive, name, "data offset out of range");
    TSpriteFrames frames;
    frames.FrameCount = perDirection;
    int64_t total = 0;  // unpacked
    int32_t end = start;
    for (int32_t k = 0; k < perDirection; ++k) {
      const TRoleFrameInfo f = ParseFrameRecord(&table[size_t(first + k) * kFrameRecordSize]);
      if (f.DataEnd < end || f.DataEnd > packedSize)
        return Refuse(archive, name, "data offsets not rising within the entry");
      const int64_t pixels = int64_t(f.Width) * f.Height;
      if (pixels > (f.DataEnd - end) * kLzssMaxExpansion)
        return Refuse(archive, name, "frame larger than its packed data can hold");
      frames.Frames[k] = f;
      total += pixels;
      end = f.DataEnd;
    }
    // The bound on the sum also bounds each frame, so Pixels can narrow its product to int32_t
    // without loss.
    if (total > INT32_MAX) return Refuse(archive, name, "frames too large");

    frames.Packed = std::make_unique_for_overwrite<uint8_t[]>(size_t(end - start));
    if (archive.ReadAt(index, frames.Packed.get(), end - start, packedAt + start) != end - start)
      return Refuse(archive, name, "packed data unreadable");
    // Offsets are rebased to this direction's own bytes: a start of 1000 with ends at 1400 and
    // 1900 gives 0, 400 and 900. The extra last entry lets Pixels take every length as a
    // difference.
    for (int32_t k = 0; k <= perDirection; ++k)
      frames.PackedAt[size_t(k)] = (k == 0 ? start : frames.Frames[size_t(k - 1)].DataEnd) - start;
    frames.Size = end - start;
    frames.Name = name;

    // The outputs are written only after every check has passed, so a refused entry leaves both as
    // they were. The palette is assigned whole, which renews its stamp once.
    if (palette) {
      TSpritePalette colours;
      for (int i = 0; i < 256; ++i) colours[i] = LoadLe16(head + kPaletteAt + 2 * i);
      *palette = colours;
    }
    out = std::move(frames);
    return true;
  } catch (const StreamError& e) {
    return Refuse(archive, name, e.what());
  }
}

uint64_t TStampedPalette::NextStamp() {
  // fetch_add returns the value before the addition, so the first stamp is 1. Relaxed order is
  // enough because stamps need only differ.
  static std::atomic<uint64_t> stamps{0};
  return stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

const uint8_t* TSpriteFrames::Pixels(int32_t k, int32_t& cacheBytes) {
  const TRoleFrameInfo* f = Frame(k);
  if (!f || Refused[size_t(k)]) return nullptr;
  std::unique_ptr<uint8_t[]>& unpacked = Unpacked[size_t(k)];
  if (unpacked) return unpacked.get();
  const int32_t pixels = int32_t(int64_t(f->Width) * f->Height);
  const int32_t from = PackedAt[size_t(k)], length = PackedAt[size_t(k) + 1] - from;
  // One spare byte lets the decoder show a frame that would unpack to more than its size.
  auto out = std::make_unique_for_overwrite<uint8_t[]>(size_t(pixels) + 1);
  if (LzssDecode(length, Packed.get() + from, out.get(), pixels + 1) != pixels) {
    // The mark makes later draws return at once, without decoding again or logging the same frame
    // on every draw.
    Refused[size_t(k)] = true;
    char text[512];
    std::snprintf(text, sizeof text,
                  "sprite set %s: frame %d refused, it does not unpack to %d x %d", Name.c_str(), k,
                  f->Width, f->Height);
    WriteErrorLog(text);
    return nullptr;
  }
  Size += pixels;
  cacheBytes += pixels;
  unpacked = std::move(out);
  return unpacked.get();
}
