// What the followers of men ask of the windows that live above world/: the mercenary window that
// a double click on the own bodyguard opens. The shell installs its implementation in
// FollowerGameLinkHolder; until it does the defaults stand for "no such window".
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

// The own role's mercenary as the mercenary window lists it.
struct MercenaryEntry {
  int32_t id = 0;
  std::string name;
  uint16_t kind = 0;
  int32_t value1 = 0, value2 = 0, value3 = 0;
};

class FollowerGameLink {
 public:
  virtual ~FollowerGameLink() = default;
  // The mercenary window, created and registered on first use, with the one entry, shown.
  virtual void ShowMercenary(const MercenaryEntry& /*entry*/) {}
};

inline Global<FollowerGameLink> FollowerGameLinkHolder;

// The installed link, or the defaults when none is installed.
FollowerGameLink& FollowerLink();
