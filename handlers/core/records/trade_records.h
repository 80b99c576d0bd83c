// The records the store, trade, bank and auction messages hand to the trade port: the auction
// house's pieces and offers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"
#include "world/ports/trade_port.h"

// One offer of an auction channel, with the five items queued behind it.
struct AuctionItem {
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t byteA = 0, byteB = 0;
  std::string name;
};
struct AuctionOffer {
  AuctionItem piece;
  std::string holderName;
  uint8_t status = 0;
  int32_t price = 0;
};
