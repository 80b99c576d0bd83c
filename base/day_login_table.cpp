/*
 * Loads two tables of fixed-size little-endian records, the login gifts by day and the teleport
 * points. Both loaders read the whole file first, size the table from its byte count and then
 * decode field by field while a pointer advances one record at a time. Lookups need a successful
 * load before them.
 */
#include "base/day_login_table.h"

#include "base/byte_order.h"
#include "base/display_text.h"
#include "base/record_file.h"

namespace {

constexpr size_t kDayLoginItemSize = sizeof(TDayLoginItem);
constexpr size_t kNameFieldSize = 256;  // length byte + 255 bytes
constexpr size_t kMaxNameLength = 255;

}  // namespace

bool TDayLoginItemTBManager::Load(const std::string& path) {
  std::string bytes;
  switch (ReadRecordFile(path, kDayLoginItemSize, bytes, "DayLoginItem.dat")) {
    // A missing file leaves the table as it was, while a malformed one empties it.
    case RecordFileResult::Missing:
      ShowDisplayMessage("DayLoginItem.Dat Not Found");
      return false;
    case RecordFileResult::Malformed:
      records_.clear();
      maxDay_ = 0;
      return false;
    case RecordFileResult::Loaded:
      break;
  }
  records_.resize(bytes.size() / kDayLoginItemSize);
  maxDay_ = 0;
  const char* p = bytes.data();
  for (TDayLoginItem& record : records_) {
    record.day = LoadLeI32(p);
    for (int i = 0; i < 3; ++i) {
      // Each gift takes four bytes after the day: item at 4, 8 and 12, count two bytes further on.
      record.gifts[i] = {LoadLe16(p + 4 + 4 * i), LoadLe16(p + 6 + 4 * i)};
    }
    if (record.day > maxDay_) maxDay_ = record.day;
    p += kDayLoginItemSize;
  }
  return true;
}

const TDayLoginItem* TDayLoginItemTBManager::FindByDay(int32_t day) const {
  // Day 0 never matches, even if a record carries that number.
  if (day == 0) return nullptr;
  for (const TDayLoginItem& record : records_) {
    if (record.day == day) return &record;
  }
  return nullptr;
}

bool TPlugIn_Common::Load(const std::string& path) {
  std::string bytes;
  switch (ReadRecordFile(path, kMoveMapPointSize, bytes, "PlugIn_MoveMap.dat")) {
    case RecordFileResult::Missing:
      ShowDisplayMessage("PlugIn_MoveMap.dat Not Found");
      return false;
    case RecordFileResult::Malformed:
      records_.clear();
      return false;
    case RecordFileResult::Loaded:
      break;
  }
  records_.resize(bytes.size() / kMoveMapPointSize);
  const char* p = bytes.data();
  for (TMoveMapPoint& record : records_) {
    // The length byte can announce no more than the 255 bytes its field holds.
    const size_t nameLength = static_cast<uint8_t>(p[5]);
    record.heading = static_cast<uint8_t>(p[0]);
    record.position = LoadLeI32(p + 1);
    // The cut comes after the conversion, because the limit applies to the display text and not to
    // the file's bytes.
    record.name = ToDisplayText(std::string(p + 6, nameLength)).substr(0, kMaxNameLength);
    // The name field takes its full 256 bytes whatever the length byte says, so the numbers lie at
    // 261, 265 and 269; the rest of the 414 bytes is skipped.
    record.mapNumber = LoadLeI32(p + 5 + kNameFieldSize);
    record.x = LoadLeI32(p + 9 + kNameFieldSize);
    record.y = LoadLeI32(p + 13 + kNameFieldSize);
    p += kMoveMapPointSize;
  }
  return true;
}
