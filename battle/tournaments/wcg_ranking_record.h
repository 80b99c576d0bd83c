// A cross-server ranking record as the ranking window reads it, from the stage controller's
// ranking table or from a list of personal records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct WcgRankingRecord {
  bool used = false;   // the table's entry holds a record
  std::string server;  // the server's name as sent (at most 15 bytes)
  int32_t rank = 0;    // below 1: not ranked
  std::string player;  // at most 16 bytes
  int32_t wins = 0, losses = 0;
};

// The record in the first 59 bytes of `bytes`; fewer bytes read as an unused record. A name
// whose length byte passes its field is cut to the field, logged.
WcgRankingRecord ReadWcgRankingRecord(std::string_view bytes);
