// The records messages 57, 181 and 190 hand to the ports' windows: the gun records and the
// other values the command panel keeps for these messages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"

// A gun record of the command panel.
struct GunRecord {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
  uint8_t capacity = 0;
  uint8_t remaining = 0;
  uint8_t freeShots = 0;
};
