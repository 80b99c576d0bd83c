// What the world's own code tells the game above it.
//
// The stage controller and the message log live in folders above world/, which world/ must not
// include. They reach the world through this one interface: the game installs its
// implementation in WorldLink; until it does (and in tests that install nothing) the defaults
// below do nothing.
#pragma once

#include <cstdint>

#include "base/globals.h"

class WorldGameLink {
 public:
  virtual ~WorldGameLink() = default;

  // The stage controller reports where the own man stopped and which way he faces.
  virtual void SetPositionAt(int32_t /*x*/, int32_t /*y*/, uint8_t /*facing*/) {}
  // The stage controller's notice of an equipment effect put on or taken off.
  virtual void EquipmentChanged(uint16_t /*item*/, uint16_t /*value*/, uint8_t /*level*/,
                                bool /*takenOff*/) {}
  // The message log's line on a friend: state 1 came on-line, 2 went off-line.
  virtual void ShowFriendOnline(int32_t /*playerId*/, int32_t /*state*/) {}
};

inline Global<WorldGameLink> WorldLink;

// The installed link, or the defaults when the game has installed none.
WorldGameLink& World();
