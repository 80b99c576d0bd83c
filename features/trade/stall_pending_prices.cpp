#include "features/trade/stall_pending_prices.h"

#include <algorithm>
#include <array>

#include "base/globals.h"

namespace {

struct PendingLists {
  std::array<std::vector<StallPriceRecord>, 2> lists;
};

Global<PendingLists> Pending;

std::vector<StallPriceRecord>& ListOf(bool rented) {
  if (!Pending) Pending.Create();
  return Pending->lists[rented ? 1 : 0];
}

std::vector<StallPriceRecord>::iterator FindIn(std::vector<StallPriceRecord>& list, uint16_t id,
                                               uint16_t value) {
  return std::find_if(list.begin(), list.end(), [id, value](const StallPriceRecord& r) {
    return r.id == id && r.value == value;
  });
}

}  // namespace

void AddPendingPrice(bool rented, const StallPriceRecord& record) {
  ListOf(rented).push_back(record);
}

int32_t FindPendingPrice(bool rented, uint16_t id, uint16_t value) {
  std::vector<StallPriceRecord>& list = ListOf(rented);
  const auto at = FindIn(list, id, value);
  return at == list.end() ? -1 : int32_t(at - list.begin());
}

void RemovePendingPrice(bool rented, uint16_t id, uint16_t value) {
  std::vector<StallPriceRecord>& list = ListOf(rented);
  const auto at = FindIn(list, id, value);
  if (at != list.end()) list.erase(at);
}

std::vector<StallPriceRecord> PendingPriceList(bool rented) {
  return ListOf(rented);
}
