/*
 * Checks and unpacks a map entry into arrays of fixed size and answers cell and block queries from
 * them. Read empties the old map, then takes the fields in the entry's order; the first fault
 * stops it and leaves the map empty again. The queries check their own ranges, so they can be
 * asked on an empty map too. The sea block bits are touched by neither Read nor Clear.
 */
#include "world/scene/normal_map.h"

#include <algorithm>
#include <cstring>

#include "base/byte_order.h"
#include "base/file_log.h"

namespace {

// Takes fields off the front of an entry, refusing any that would run past its end.
class EntryReader {
 public:
  explicit EntryReader(std::string_view data) : data_(data) {}

  bool Take(size_t count, const uint8_t*& bytes) {
    // at_ never passes the end, so this subtraction cannot wrap, while at_ + count could.
    if (data_.size() - at_ < count) return false;
    bytes = reinterpret_cast<const uint8_t*>(data_.data() + at_);
    at_ += count;
    return true;
  }
  bool Int(int32_t& value, size_t size) {
    const uint8_t* b = nullptr;
    if (!Take(size, b)) return false;
    value = size == 1 ? b[0] : size == 2 ? LoadLe16(b) : LoadLeI32(b);
    return true;
  }

 private:
  std::string_view data_;
  size_t at_ = 0;
};

const TMapCell kNoCell{};

}  // namespace

NormalMap::NormalMap()
    : cells(size_t(kMaxColumns) * kMaxRows),
      walkBits(size_t(kWalkBytes)),
      seaBlockBits(size_t(kSeaBytes)) {}

void NormalMap::Clear() {
  // Only the columns of the last map hold anything.
  std::fill_n(cells.begin(), size_t(width) * kMaxRows, TMapCell{});
  for (auto& list : objects) list.clear();
  std::fill(walkBits.begin(), walkBits.end(), 0);
  // Reset only now: the fill above needs the old width.
  width = height = 0;
  scrollStepX = scrollStepY = 1;
}

bool NormalMap::Read(std::string_view entry, const std::string& name) {
  Clear();
  EntryReader in(entry);
  int32_t w = 0, h = 0, stepX = 0, stepY = 0;
  const char* fault = nullptr;
  const uint8_t* bytes = nullptr;
  if (!in.Int(w, 2) || !in.Int(h, 2) || !in.Int(stepX, 1) || !in.Int(stepY, 1)) {
    fault = "shorter than its header";
  } else if (w > kMaxColumns || h > kMaxRows) {
    fault = "larger than 640 x 480 cells";
  } else if (!in.Take(size_t(w) * size_t(h) * 5, bytes)) {
    fault = "shorter than its cells";
  }
  if (fault == nullptr) {
    width = w;  // from here a Clear empties these cells again
    height = h;
    for (int32_t c = 0; c < w; ++c) {
      for (int32_t r = 0; r < h; ++r, bytes += 5) {
        // The entry packs its columns h cells apart, the array kMaxRows apart: in a map 100 high,
        // cell (2, 3) is the entry's cell 203 but goes to index 963.
        cells[size_t(c) * kMaxRows + r] = {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]};
      }
    }
    for (auto& list : objects) {
      int32_t count = 0;
      if (!in.Int(count, 4)) {
        fault = "shorter than its object lists";
      } else if (count < 0 || count > kMaxObjects) {
        // Tested before the count sizes a list, so a damaged count cannot ask for a huge
        // allocation.
        fault = "an object list holds more than 3600 objects";
      } else if (!in.Take(size_t(count) * 12, bytes)) {
        fault = "shorter than its object lists";
      }
      if (fault != nullptr) break;
      list.resize(size_t(count));
      for (TPlacedObject& o : list) {
        o = {LoadLeI32(bytes), LoadLeI32(bytes + 4), LoadLeI32(bytes + 8)};
        bytes += 12;
      }
    }
  }
  // The first Take steps over eight bytes; the second leaves `bytes` at the walk bits for the copy
  // below.
  if (fault == nullptr && (!in.Take(8, bytes) || !in.Take(size_t(kWalkBytes), bytes)))
    fault = "shorter than its walk bits";
  if (fault != nullptr) {
    Clear();
    WriteErrorLog("the map " + name + " is left empty: its entry is " + fault);
    return false;
  }
  std::memcpy(walkBits.data(), bytes, walkBits.size());
  // The steps are stored with 128 added: a byte of 129 means 1 and 127 means -1.
  scrollStepX = stepX - 128;
  scrollStepY = stepY - 128;
  return true;
}

const TMapCell& NormalMap::Cell(int32_t column, int32_t row) const {
  if (column < 0 || row < 0 || column >= kMaxColumns || row >= kMaxRows) return kNoCell;
  return cells[size_t(column) * kMaxRows + row];
}

bool NormalMap::TestCellBit(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= 3 * width || y >= 3 * height) return true;
  // For (10, 5) this is byte 1 * 1441 + 5 = 1446 and mask 0x20.
  return (walkBits[size_t(x / 8) * kWalkByteRows + y] & (0x80 >> (x % 8))) != 0;
}

void NormalMap::SetWalkBit(int32_t pixelX, int32_t pixelY, bool set) {
  // Needed before dividing: -5 / 16 gives 0 and would hit the first cell.
  if (pixelX < 0 || pixelY < 0) return;
  const int32_t x = pixelX / kWalkCellSize, y = pixelY / kWalkCellSize;
  if (x >= 3 * width || y >= 3 * height) return;
  uint8_t& byte = walkBits[size_t(x / 8) * kWalkByteRows + y];
  const uint8_t mask = uint8_t(0x80 >> (x % 8));
  byte = set ? uint8_t(byte | mask) : uint8_t(byte & ~mask);
}

bool NormalMap::IsBlockedAt(int32_t pixelX, int32_t pixelY) const {
  if (pixelX < 0 || pixelY < 0) return true;
  const int32_t x = pixelX / kCellSize, y = pixelY / kCellSize;
  // The limit is the size of the sea array, not the loaded map's width and height.
  if (x >= kMaxColumns || y >= kMaxRows) return true;
  return (seaBlockBits[size_t(x / 8) * kSeaByteRows + y] & (1 << (x % 8))) != 0;
}
