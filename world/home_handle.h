// Tmev_homeHandle, the client's model of land and houses, created and freed with the scene's
// world managers. It grows with the housing messages; for now it keeps what the house
// interior's message tells it.
#pragma once

#include <cstdint>

#include "base/globals.h"

class Tmev_homeHandle {
 public:
  // Loan instalments of the current house still to pay.
  uint8_t LoanPeriodsLeft = 0;
};

inline Global<Tmev_homeHandle> HomeHandle;
