// The escort agency's and the post office's job lists as the escort and post messages read
// them for the trade port's job windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"

// An object consigned to the player (NQV_BodyGaurdSelfBoj).
struct ConsignedObject {
  std::string consignor;
  uint16_t item = 0, value = 0;
  uint8_t variant = 0;
};

// What the post-office job object keeps: the rewards on offer and the carried work item.
struct PostOfficeJobs {
  std::vector<int32_t> rewards;
  uint16_t workItem = 0, workValue = 0;
  uint8_t workVariant = 0;
};

// What the escort-agency job object keeps: the rewards on offer and the consigned objects.
struct EscortAgencyJobs {
  std::vector<int32_t> rewards;
  std::vector<ConsignedObject> objects;
};
