// Builds an entry of the event text tables: the header, the index and the gzip-packed body of
// the scrambled texts. The generated content and the tests' fixtures come from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct EventTextRecord {
  int32_t id = 0;
  std::string text;  // GBK, at most 65535 bytes
};

// The texts in the given order, each at the end of the body so far.
std::string TextTableEntry(const std::vector<EventTextRecord>& texts);
