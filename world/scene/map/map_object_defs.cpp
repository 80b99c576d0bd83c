/*
 * Maps sparse object numbers onto one fixed table and fills it from an index of eight-byte pairs,
 * each giving an object number and the offset of a 124-byte header in the data file. Loading and
 * lookup go through the same number-to-slot mapping. Where two numbers share a slot, the later
 * record replaces the earlier one.
 */
#include "world/scene/map/map_object_defs.h"

#include <cstring>
#include <string_view>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "gfx/wb_file.h"
#include "platform/files.h"

namespace {

struct SlotRange {
  int32_t first, last, shift;
};
// The shift is subtracted, so 3544 lands in slot 3544 - 2250 = 1294. The highest result is 9999 -
// 6400 = 3599, the last of the 3600 slots; a changed range must stay within them, as the callers
// test only for a negative slot.
constexpr SlotRange kSlotRanges[] = {{0, 999, 0},        {1000, 1999, 500},  {2000, 2199, 1300},
                                     {2200, 2399, 1450}, {2400, 2599, 1600}, {2600, 2999, 1750},
                                     {3000, 3199, 2100}, {3200, 5839, 2250}, {9990, 9999, 6400}};

constexpr int kHeaderBytes = 124;
constexpr size_t kMaxPictureName = 20;

}  // namespace

int32_t MapObjectDefs::SlotOf(int32_t number) {
  for (const SlotRange& r : kSlotRanges)
    if (number >= r.first && number <= r.last) return number - r.shift;
  return -1;
}

TRusk_Com* MapObjectDefs::Find(int32_t number) {
  const int32_t slot = SlotOf(number);
  if (slot < 0 || Slots[size_t(slot)].Number < 0) return nullptr;
  return &Slots[size_t(slot)];
}

void MapObjectDefs::Load() {
  std::string index;
  platform::File data;
  if (!platform::ReadWholeFile(DataRoot + "pic\\Comt2.Pos", index) ||
      !data.Open(DataRoot + "Pic\\S02.pak", platform::File::Mode::Read)) {
    WriteErrorLog("the map object definitions are missing: pic\\Comt2.Pos or Pic\\S02.pak");
    return;
  }
  const int64_t dataSize = data.Size();
  int32_t skipped = 0;
  for (size_t at = 0; at + 8 <= index.size(); at += 8) {
    const int32_t number = LoadLeI32(index.data() + at);
    const int32_t offset = LoadLeI32(index.data() + at + 4);
    const int32_t slot = SlotOf(number);
    uint8_t h[kHeaderBytes];
    // The sum is taken in 64 bits, so an offset near the 32-bit limit cannot wrap and pass the
    // test.
    if (slot < 0 || offset < 0 || offset + int64_t(kHeaderBytes) > dataSize || !data.Seek(offset) ||
        !data.ReadExact(h, kHeaderBytes)) {
      ++skipped;
      continue;
    }
    TRusk_Com& def = Slots[size_t(slot)];
    // The first byte is the name's length; capped at 99, the view ends before the fields that
    // start at byte 104.
    const std::string_view file(reinterpret_cast<const char*>(h + 1), std::min<size_t>(h[0], 99));
    def = TRusk_Com{};
    def.Number = number;
    // Without a dot find returns npos, and the minimum then falls to 20 characters.
    def.PictureName = std::string(file.substr(0, std::min(file.find('.'), kMaxPictureName)));
    def.FrameWidth = LoadLe16(h + 104);
    def.FrameHeight = LoadLe16(h + 106);
    def.AnchorX = int16_t(LoadLe16(h + 108));
    def.AnchorY = int16_t(LoadLe16(h + 110));
    def.KeptByte = h[112];
    def.FrameCount = h[114];
    def.SpeedAdjust = int8_t(h[116]);
    def.KeptFlag = h[118];
    def.KeptValue = LoadLeI32(h + 119);
    def.KeptTail = h[123];
    def.FrameRect = {0, 0, def.FrameWidth, def.FrameHeight};
  }
  if (skipped > 0)
    WriteErrorLog("pic\\Comt2.Pos: " + std::to_string(skipped) +
                  " records name no object slot or point outside Pic\\S02.pak");
}
