// A special equipment record as the composition windows list it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/role_port.h"
#include "world/scene/stage_tables.h"

// One piece offered for an upgrade recipe.
struct SpecialArmorType {
  uint16_t itemId = 0;
  uint16_t itemValue = 0;
  uint8_t itemKind = 0;
  std::string itemName;
};
