// The confession lists the server sends with its family 189: the 563-byte listings of the
// confession board (at most 100) and the 28-byte records of the confessions received (at most
// 1000). The mail windows read them when a confession letter is written or answered.
#pragma once

#include <string>
#include <vector>

#include "base/globals.h"

struct ConfessionTables {
  static constexpr size_t kListingSize = 563;
  static constexpr size_t kMaxListings = 100;
  static constexpr size_t kReceivedSize = 28;
  static constexpr size_t kMaxReceived = 1000;

  std::vector<std::string> listings;  // each kListingSize bytes
  std::vector<std::string> received;  // each kReceivedSize bytes
};

inline Global<ConfessionTables> Confessions;
