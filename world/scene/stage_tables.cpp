/*
 * Unpacks a guardian slot from fixed offsets in the server's 24 bytes.
 */
#include "world/scene/stage_tables.h"

#include <algorithm>
#include <cstring>

GuardianRecord GuardianRecord::FromBytes(std::string_view bytes) {
  // Zeroed first, so fields beyond a short input read 0; bytes past 24 are ignored.
  std::array<uint8_t, kSize> raw{};
  std::memcpy(raw.data(), bytes.data(), std::min(bytes.size(), kSize));
  GuardianRecord record;
  record.kind = raw[0];
  record.level = raw[1];
  std::memcpy(record.points.data(), &raw[2], record.points.size());
  record.experience = raw[8];
  record.piety = raw[9];
  record.freePoints = raw[10];
  record.flowers = raw[11];
  std::memcpy(&record.depositTime, &raw[12], sizeof record.depositTime);
  // Low byte first: 2C 01 00 00 gives 300. Widening before the shift keeps the top byte out of the
  // sign bit of an int.
  record.possession = int32_t(uint32_t(raw[20]) | uint32_t(raw[21]) << 8 | uint32_t(raw[22]) << 16 |
                              uint32_t(raw[23]) << 24);
  return record;
}
