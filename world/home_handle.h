// Tmev_homeHandle, the client's model of land and houses, created and freed with the scene's
// world managers. It grows with the housing messages; for now it keeps what the house
// interior's and the deals' messages tell it.
#pragma once

#include <cstdint>

#include "base/globals.h"

class Tmev_homeHandle {
 public:
  // Loan instalments of the current house still to pay.
  uint8_t LoanPeriodsLeft = 0;
  // The offer being answered: 0 a house rent or sale, 1 a plot sale.
  uint8_t TradeKind = 0;
};

inline Global<Tmev_homeHandle> HomeHandle;
