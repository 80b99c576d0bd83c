/*
 * Converts the facility list between its wire bytes and SeaZoneRecord values. Reading and writing
 * use the same field order and widths, so a change to one must be made in the other.
 */
#include "features/sea/base/sea_zone_data.h"

#include "base/byte_order.h"
#include "base/file_log.h"

std::vector<SeaZoneRecord> ReadSeaZoneData(std::string_view data) {
  std::vector<SeaZoneRecord> records;
  if (data.size() < 2) return records;
  const size_t stated = LoadLe16(data.data());
  // Counts whole records only: 33 bytes give (33 - 2) / 9 = 3, and the last 4 bytes are ignored.
  const size_t present = (data.size() - 2) / kSeaZoneRecordSize;
  size_t count = stated;
  if (count > kSeaZoneMaxRecords) count = kSeaZoneMaxRecords;
  if (count > present) count = present;
  if (count != stated) {
    WriteErrorLog("sea zone data: " + std::to_string(stated) + " facilities stated, " +
                  std::to_string(count) + " read");
  }
  records.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const char* r = data.data() + 2 + i * kSeaZoneRecordSize;
    records.push_back({uint8_t(r[0]), LoadLe16(r + 1), LoadLe16(r + 3), LoadLeI32(r + 5)});
  }
  return records;
}

void AppendSeaZoneRecord(std::string& out, const SeaZoneRecord& record) {
  out.push_back(char(record.code));
  AppendLe16(out, record.x);
  AppendLe16(out, record.y);
  AppendLe32(out, uint32_t(record.value));
}

std::string WriteSeaZoneData(const std::vector<SeaZoneRecord>& records) {
  std::string out;
  // The count goes out in 16 bits, so the list must not exceed 65535 records.
  AppendLe16(out, uint16_t(records.size()));
  for (const SeaZoneRecord& record : records) AppendSeaZoneRecord(out, record);
  return out;
}
