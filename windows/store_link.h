// What the store windows (strongbox, storage and porter, treasure box, extra bag) ask of the
// parts above windows/: the settings' list of goods that may not be stored. The shell installs
// its implementation in StoreLink; until it does (and in tests that install nothing) every item
// may be stored.
#pragma once

#include <cstdint>

#include "base/globals.h"

class StoreGameLink {
 public:
  virtual ~StoreGameLink() = default;
  // The fixed list of unstorable goods (and the belt bag while it holds something, after its
  // own notice); with checkKinds also the item classes that never go into a store.
  virtual bool IsUnstorableItem(uint8_t /*checkKinds*/, uint16_t /*id*/) const { return false; }
};

inline Global<StoreGameLink> StoreLink;

// The installed link, or the defaults.
StoreGameLink& StoreHooks();
