/*
 * Remembers price changes between sending and the server's answer, in one vector per stall variant
 * kept in sending order. Goods are matched by id and value together, and when several records
 * match, the oldest is the one found, copied or removed. Copying a price and removing its record
 * are separate calls, so the record stays available until it is removed.
 */
#include "features/trade/stall_pending_prices.h"

#include <algorithm>
#include <array>

#include "base/globals.h"

namespace {

struct StallPendingLists {
  // Index 0 is the trade-skill stall's list, index 1 the rented stall's.
  std::array<std::vector<StallPriceRecord>, 2> lists;
};

Global<StallPendingLists> PendingStallPrices;

std::vector<StallPriceRecord>& PendingListOf(bool rented) {
  // Made at the first access, so a lookup or removal may come before anything was added and then
  // finds an empty list.
  if (!PendingStallPrices) PendingStallPrices.Create();
  return PendingStallPrices->lists[rented ? 1 : 0];
}

std::vector<StallPriceRecord>::iterator FindPendingIn(std::vector<StallPriceRecord>& list,
                                                      uint16_t id, uint16_t value) {
  return std::find_if(list.begin(), list.end(), [id, value](const StallPriceRecord& r) {
    return r.id == id && r.value == value;
  });
}

}  // namespace

void AddPendingPrice(bool rented, const StallPriceRecord& record) {
  PendingListOf(rented).push_back(record);
}

int32_t FindPendingPrice(bool rented, uint16_t id, uint16_t value) {
  std::vector<StallPriceRecord>& list = PendingListOf(rented);
  const auto at = FindPendingIn(list, id, value);
  return at == list.end() ? -1 : int32_t(at - list.begin());
}

void RemovePendingPrice(bool rented, uint16_t id, uint16_t value) {
  std::vector<StallPriceRecord>& list = PendingListOf(rented);
  const auto at = FindPendingIn(list, id, value);
  if (at != list.end()) list.erase(at);
}

// Returns a copy, which later additions and removals do not touch.
std::vector<StallPriceRecord> PendingPriceList(bool rented) {
  return PendingListOf(rented);
}

bool TakePendingPrice(bool rented, StallEntry& entry) {
  std::vector<StallPriceRecord>& list = PendingListOf(rented);
  const auto at = FindPendingIn(list, entry.id, entry.value);
  if (at == list.end()) return false;
  // The three price fields are overwritten and the rest of the entry is kept. A record of zeros is
  // copied too, which clears the price of goods taken off sale.
  entry.price1 = at->price1;
  entry.price2 = at->price2;
  entry.price3 = at->price3;
  return true;
}
