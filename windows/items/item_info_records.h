// The records the item pop-up reads beyond the item tables: a weapon's raised or upgradable
// values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/ports/chat_port.h"

// A weapon record of the stage controller's two tables, as the pop-up shows it.
struct ItemInfoWeapon {
  uint8_t type = 0;   // 1..6, raised weapons only
  uint8_t flags = 0;  // upgradable: bit 0 indestructible crystal; raised: bit 1 restoring powder
  std::array<std::array<uint8_t, 2>, 2> pairs{};  // (attribute kind, amount)
  uint16_t durability = 0, maxDurability = 0, baseStrength = 0;
};
