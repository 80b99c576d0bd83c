// What the followers of men ask of the windows that live above world/: the mercenary window that
// a double click on the own bodyguard opens. The shell installs its implementation in
// FollowerGameLinkHolder; until it does the defaults stand for "no such window".
#pragma once

#include "base/globals.h"
#include "world/role/pet_records.h"

class FollowerGameLink {
 public:
  virtual ~FollowerGameLink() = default;
  // The mercenary window, created and registered on first use, with the one entry, shown.
  virtual void ShowMercenary(const MercenaryEntry& /*entry*/) {}
};

inline Global<FollowerGameLink> FollowerGameLinkHolder;

// The installed link, or the defaults when none is installed.
FollowerGameLink& FollowerLink();
