// The sea zone's facility list as the server sends it and the layout request carries it:
// [count:2 LE] then count records of 9 bytes (code:1, x:2, y:2, value:4, little-endian).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SeaZoneRecord {
  uint8_t code = 0;
  uint16_t x = 0, y = 0;
  int32_t value = 0;
  bool operator==(const SeaZoneRecord&) const = default;
};

constexpr size_t kSeaZoneRecordSize = 9;
constexpr size_t kSeaZoneMaxRecords = 1000;

// The records in order. A count above 1000 or beyond the bytes present is cut to what fits, with
// a log line; empty or one-byte data holds no record.
std::vector<SeaZoneRecord> ReadSeaZoneData(std::string_view data);
// The 9 wire bytes of one record, appended.
void AppendSeaZoneRecord(std::string& out, const SeaZoneRecord& record);
// [count:2 LE] and the records.
std::string WriteSeaZoneData(const std::vector<SeaZoneRecord>& records);
