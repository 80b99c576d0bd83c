// The own role's portable stall: up to 50 kinds of goods, each a pair (item id, value) with its
// piece count and price part, which the stall messages and the stall windows change.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "base/globals.h"

// One kind of goods in the stall; id 0 marks a free place.
struct StallEntry {
  static constexpr uint16_t kMaxCount = 1000;
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t variant = 0;
  uint16_t count = 0;
  // The price part, all zero until a price is set; its three values are the stall windows'
  // (a unit price and two further price words of theirs).
  uint16_t price1 = 0;
  uint16_t price2 = 0;
  uint32_t price3 = 0;

  bool Priced() const { return price1 != 0 || price2 != 0 || price3 != 0; }
};

// A remembered price of the stall windows: the pair and its three price values.
struct StallPriceRecord {
  uint16_t id = 0;
  uint16_t value = 0;
  uint16_t price1 = 0;
  uint16_t price2 = 0;
  uint32_t price3 = 0;
};
