// The skill shows' side of the skill data manager: the cached shows, their handles and the
// speed entries that pace a fighter's shows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/errors.h"

// A fighter's attribute value the server sends for the pace of its shows.
struct SpeedEntry {
  int32_t fighterId = 0;
  uint16_t attribute = 0;
  uint16_t value = 0;
};

class KFShowList {
 public:
  static constexpr size_t kMaxSpeedEntries = 255;

  // RangeError once the list holds 255 entries.
  void AddSpeedEntry(const SpeedEntry& entry) {
    if (SpeedEntries.size() >= kMaxSpeedEntries) throw RangeError("speed entry list is full");
    SpeedEntries.push_back(entry);
  }

  std::vector<SpeedEntry> SpeedEntries;
};
