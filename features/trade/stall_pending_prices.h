// The price changes each stall variant (B the trade-skill stall, K the rented one) has sent and
// the server has not answered yet: the role's goods take a price only when the server accepts
// it, and then from the record kept here. One list per variant, kept for the whole run.
#pragma once

#include <cstdint>
#include <vector>

#include "world/role/role_stall.h"

void AddPendingPrice(bool rented, const StallPriceRecord& record);
// Index of the first record of the goods, -1 when none.
int32_t FindPendingPrice(bool rented, uint16_t id, uint16_t value);
// The first record of the goods goes, the later ones move up; nothing when there is none.
void RemovePendingPrice(bool rented, uint16_t id, uint16_t value);
std::vector<StallPriceRecord> PendingPriceList(bool rented);
// The goods' first pending price copied into a window's copy of the entry; false when there is
// none.
bool TakePendingPrice(bool rented, StallEntry& entry);
