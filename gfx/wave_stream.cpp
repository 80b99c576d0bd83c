/*
 * Finds the format and sound data of a RIFF wave inside an archive entry and serves the data in
 * pieces. Open must succeed before Read: it records where the data starts and how long it is, and
 * Read turns Position, counted from that start, into an offset within the entry. The sound bytes
 * are fetched from the archive on each read.
 */
#include "gfx/wave_stream.h"

#include <algorithm>
#include <cstring>

#include "base/byte_order.h"
#include "base/errors.h"
#include "gfx/wb_file.h"

namespace {

constexpr int32_t kRiffHeadSize = 12;
constexpr int32_t kChunkHeadSize = 8;
constexpr int32_t kFormatRecordSize = 18;  // the longest format record read
constexpr int32_t kPcmFormatSize = 16;

bool IdIs(const uint8_t* id, const char* name) {
  return std::memcmp(id, name, 4) == 0;
}

}  // namespace

// Size gives -1 for an index out of range; raised to 0, it makes Open report an invalid wave.
Twb_WaveStream::Twb_WaveStream(Twb_MrgFile& archive, int entry)
    : archive_(archive), entry_(entry), entrySize_(std::max(archive.Size(entry), 0)) {}

void Twb_WaveStream::Open() {
  if (opened_) throw StreamError("Stream has already been opened");
  uint8_t head[kRiffHeadSize];
  if (entrySize_ < kRiffHeadSize ||
      archive_.ReadAt(entry_, head, kRiffHeadSize, 0) != kRiffHeadSize || !IdIs(head, "RIFF") ||
      !IdIs(head + 8, "WAVE")) {
    throw StreamError("Wave is invalid");
  }
  bool haveFormat = false, haveData = false;
  int64_t position = kRiffHeadSize;
  while (position + kChunkHeadSize <= entrySize_) {
    uint8_t chunk[kChunkHeadSize];
    archive_.ReadAt(entry_, chunk, kChunkHeadSize, int(position));
    if (LoadLe32(chunk) == 0) break;
    // Held in 64 bits, so a size near 4 GB cannot overflow position; it just ends the walk.
    const int64_t size = LoadLe32(chunk + 4);
    const int64_t body = position + kChunkHeadSize;
    if (IdIs(chunk, "fmt ")) {
      uint8_t record[kFormatRecordSize] = {};
      const int64_t n = std::min<int64_t>({size, kFormatRecordSize, entrySize_ - body});
      archive_.ReadAt(entry_, record, int(n), int(body));
      format_ = {LoadLe16(record),     LoadLe16(record + 2),  LoadLe32(record + 4),
                 LoadLe32(record + 8), LoadLe16(record + 12), LoadLe16(record + 14)};
      haveFormat = n >= kPcmFormatSize;
    } else if (IdIs(chunk, "data")) {
      dataStart_ = body;
      dataSize_ = std::min(size, entrySize_ - body);
      haveData = true;
    }
    // Chunks start on even offsets: an odd-sized one is followed by a pad byte.
    position = body + size + (size & 1);
  }
  if (!haveFormat || !haveData) throw StreamError("Wave is invalid");
  // Set last, so that after a failed Open the size stays 0 and Read still throws.
  opened_ = true;
  Position = 0;
}

int32_t Twb_WaveStream::Read(void* buffer, int32_t count) {
  if (!opened_) throw StreamError("Stream not opend");
  if (count <= 0) return 0;
  // With 100 bytes of data and Position 90, a request for 20 gives 10; a Position past the end
  // gives 0.
  const int64_t n = std::clamp<int64_t>(std::min<int64_t>(count, dataSize_ - Position), 0, count);
  if (n == 0) return 0;
  archive_.ReadAt(entry_, buffer, int32_t(n), int(dataStart_ + Position));
  Position += n;
  return int32_t(n);
}
