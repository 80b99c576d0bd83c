// Message 180: the organisations' headquarters in eight cities: bids, stock, layout, storage
// list and the storage cabinet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

void HandleBidding(const std::string& payload);  // 180

// The cabinet's pieces, one record per piece (a listed item of count n stands n times), as the
// last cabinet list built them.
struct CabinetPiece {
  uint16_t item = 0, value = 0;
  uint8_t variant = 0;
  uint16_t count = 0;
};
struct CabinetState {
  std::vector<CabinetPiece> received;
  std::vector<CabinetPiece> pieces;
};
inline Global<CabinetState> CabinetStateHolder;
CabinetState& Cabinet();
