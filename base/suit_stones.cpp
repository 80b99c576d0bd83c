/*
 * Reads 65-byte records into a fixed array and finds a stone by scanning the loaded part.
 */
#include "base/suit_stones.h"

#include "base/byte_order.h"
#include "platform/files.h"

void TSuitStoneTable::Load(const std::string& fileName) {
  // Cleared before the file is opened, so a failed load also drops the earlier stones.
  stones_.fill({});
  count_ = 0;
  std::string file;
  if (!platform::ReadWholeFile(fileName, file)) return;
  for (size_t at = 0; at + kSuitStoneSize <= file.size() && count_ < kSuitStoneCapacity;
       at += kSuitStoneSize) {
    const char* b = file.data() + at;
    SuitStoneDef stone;
    stone.id = LoadLe16(b);
    if (stone.id == 0) break;
    stone.slot = uint8_t(b[2]);
    stone.bonusKind = uint8_t(b[3]);
    stone.pieces = uint8_t(b[4]);
    // Five leading bytes and fifteen 4-byte numbers make up the 65; bonus[14] starts at byte 61.
    for (size_t i = 0; i < stone.bonus.size(); ++i) stone.bonus[i] = LoadLeI32(b + 5 + 4 * i);
    stones_[size_t(count_++)] = stone;
  }
}

int32_t TSuitStoneTable::Find(uint16_t id) const {
  for (int32_t n = 1; n <= count_; ++n) {
    if (stones_[size_t(n - 1)].id == id) return n;
  }
  return -1;
}

int32_t FindSuitStone(uint16_t id) {
  return SuitStones ? SuitStones->Find(id) : -1;
}
