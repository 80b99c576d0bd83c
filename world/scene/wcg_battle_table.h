// The cross-server battle table the stage controller keeps: entries 1..500 of 153 bytes, as the
// activity message sends them. A battle's id is its creator's man id, who leads it; an entry
// with id 0 is free. Sixteen places in two camps, each with its man, camp, confirmation and
// closed state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/short_string.h"

struct WcgPlace {
  int32_t manId = 0;  // 0: empty
  uint8_t camp = 0;   // 1 or 2
  uint8_t confirmed = 0;
  uint8_t closed = 0;
};

struct WcgBattle {
  static constexpr size_t kSize = 153;
  static constexpr int32_t kPlaces = 16;
  // The options byte: its units digit is the map size (0 large, 1 middle, 2 small); this much is
  // added while statuses are exempted.
  static constexpr uint8_t kStatusExempt = 10;

  uint8_t head = 0;  // the record's first byte, which no window reads
  uint8_t options = 0;
  int32_t id = 0;
  ShortString<15> creator;  // "server(name)" or a bare text
  ShortString<16> name;
  uint8_t count = 0;
  uint8_t maximum = 0;
  std::array<WcgPlace, kPlaces> places{};  // place k at k - 1

  // The record from its 153 bytes; a shorter text leaves the rest zero, a short string's length
  // byte above its room reads the room.
  static WcgBattle FromBytes(std::string_view bytes);
  // Place 1..16; nothing outside.
  const WcgPlace* Place(int32_t k) const;
};

inline constexpr int32_t kWcgBattleCount = 500;
// Entries 1..500; entry 0 is never used.
using WcgBattleTable = std::array<WcgBattle, kWcgBattleCount + 1>;

// Entry 1..500 of the stage controller's table; nothing outside or without the holder.
const WcgBattle* WcgBattleAt(int32_t index);
