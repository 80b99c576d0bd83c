// The lists of a house's two stalls, which the housing messages fill and the stall windows show:
// the sales stall's owner and visitor lists, and the buy-up
// stall's buy list and the catalogue of items that can be bought up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// One good of the sales stall, as both stall windows hold it.
struct SalesStallEntry {
  std::string name;  // at most 10 bytes
  uint16_t item = 0;
  uint16_t value = 0;     // the per-piece value, as in a bag slot
  uint8_t kind = 0;       // the kind byte of the bag slot it came from
  int32_t listPrice = 0;  // the item definition's own price
  int32_t price = 0;      // the keeper's asking price
  uint8_t used = 0;
  uint8_t marked = 0;  // picked by the visitor
  uint8_t slot = 0;    // its number in the server's list, from 1; requests name it
};

// An order of the buy-up stall as the server keeps it; the cells show these. `word` is the
// entry's Extra (always 0), `flag` its item byte, `value` its item value, `price` its amount.
struct BuyUpEntry {
  uint8_t slot = 0;  // 1..12
  std::string name;  // at most 10 bytes
  uint16_t item = 0;
  uint16_t word = 0;
  uint8_t flag = 0;
  int32_t value = 0;
  int32_t count = 0;
  int32_t price = 0;
};

// An item kind the buy-up stall may buy, from the item table.
struct BuyUpCatalogueEntry {
  std::string name;
  uint16_t itemId = 0;
  uint16_t extra = 0;
  uint8_t itemByte = 0;
  int32_t itemValue = 0;
  int32_t count = 0;
  // The money the order took: the held money before it less the money after it.
  int64_t amount = 0;
  uint8_t chosen = 0;
};

// A good the sales stall's visitor has picked to buy.
struct SalesStallPick {
  std::string name;
  uint16_t item = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  int32_t listPrice = 0;
  int32_t price = 0;
  uint8_t slot = 0;
};

struct HomeStallLists {
  static constexpr size_t kSalesEntries = 30, kBuyEntries = 12, kCatalogue = 2500;
  // The sales stall's owner side (Tmev_ChandleryForm) and visitor side
  // (Tmev_Chandlery_BuyerForm).
  std::array<SalesStallEntry, kSalesEntries> owner{};
  std::array<SalesStallEntry, kSalesEntries> visitor{};
  // The sales stall visitor's picks (the goods marked in `visitor`, in goods order) and the sum
  // of the marked goods' asking prices.
  std::array<SalesStallPick, kBuyEntries> visitorPicks{};
  uint8_t visitorPickCount = 0;
  int32_t visitorTotal = 0;
  // The buy-up stall (Tmev_RegraterForm): the orders, the slot numbers taken (entry s is s
  // while slot s is taken), the catalogue and the catalogue row last clicked for an order.
  std::array<BuyUpEntry, kBuyEntries> buy{};
  uint8_t buyCount = 0;
  std::array<uint8_t, kBuyEntries + 1> buyMarks{};
  std::array<BuyUpCatalogueEntry, kCatalogue> catalogue{};
  int32_t catalogueCount = 0;
  int32_t selectedCatalogue = -1;
};

inline Global<HomeStallLists> HomeStalls;
