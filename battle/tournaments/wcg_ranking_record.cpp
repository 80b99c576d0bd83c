/*
 * Decodes one fixed-layout ranking record, whose size ReadWcgRankingRecord checks once so that the
 * helpers for numbers and length-prefixed names need no bounds tests of their own.
 */
#include "battle/tournaments/wcg_ranking_record.h"

#include "base/file_log.h"
#include "world/scene/stage_tables.h"

namespace {

// Each name's field runs up to the next number: 6 + 1 + 15 = 22 and 26 + 1 + 16 = 43.
constexpr size_t kWcgUsedAt = 0, kWcgServerAt = 6, kWcgServerBytes = 15, kWcgRankAt = 22,
                 kWcgPlayerAt = 26, kWcgPlayerBytes = 16, kWcgWinsAt = 43, kWcgLossesAt = 47;

int32_t WcgLong(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  // Low byte first: 2C 01 00 00 gives 300. The cast to uint8_t keeps a byte above 0x7F from
  // spreading its sign into the higher bits.
  for (size_t i = 0; i < 4; ++i) value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
  return int32_t(value);
}

// A length byte, then at most `capacity` bytes.
std::string WcgShortText(std::string_view bytes, size_t at, size_t capacity) {
  size_t length = uint8_t(bytes[at]);
  if (length > capacity) {
    WriteClientLog("ranking record: a name of " + std::to_string(length) + " bytes in a field of " +
                   std::to_string(capacity) + ", cut");
    length = capacity;
  }
  return std::string(bytes.substr(at + 1, length));
}

}  // namespace

WcgRankingRecord ReadWcgRankingRecord(std::string_view bytes) {
  WcgRankingRecord record;
  if (bytes.size() < kRankingRecordSize) return record;
  record.used = WcgLong(bytes, kWcgUsedAt) != 0;
  record.server = WcgShortText(bytes, kWcgServerAt, kWcgServerBytes);
  record.rank = WcgLong(bytes, kWcgRankAt);
  record.player = WcgShortText(bytes, kWcgPlayerAt, kWcgPlayerBytes);
  record.wins = WcgLong(bytes, kWcgWinsAt);
  record.losses = WcgLong(bytes, kWcgLossesAt);
  return record;
}
