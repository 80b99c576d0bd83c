// The 36-byte wedding record: a booked slot of the calendar, and the invitation card.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct WeddingRecord {
  static constexpr size_t kBytes = 36;

  uint32_t time = 0;      // game quarters of the slot's start
  std::string booker;     // up to 16 bytes
  std::array<uint16_t, 3> prizes{};  // item ids; 0 none
};

// Reads a record from the front of the bytes; none when fewer than 36 bytes are there.
std::optional<WeddingRecord> ReadWeddingRecord(std::string_view data);
