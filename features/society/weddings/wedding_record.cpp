/*
 * Decodes the fixed little-endian layout: time at byte 0, booker at 4, and each prize id heading a
 * five-byte entry from byte 21.
 */
#include "features/society/weddings/wedding_record.h"

#include "base/byte_order.h"

std::optional<WeddingRecord> ReadWeddingRecord(std::string_view data) {
  if (data.size() < WeddingRecord::kBytes) return std::nullopt;
  const char* b = data.data();
  WeddingRecord record;
  record.time = LoadLe32(b);
  record.booker = LoadFieldText(b + 4, 17);
  for (size_t i = 0; i < record.prizes.size(); ++i) record.prizes[i] = LoadLe16(b + 21 + 5 * i);
  return record;
}
