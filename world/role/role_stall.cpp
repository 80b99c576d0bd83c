// The portable stall's goods kept in the own role.
#include "ui/ports/chat_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

// A place is free in two ways: it was never filled, or TakeFromStall set its id to 0. Test both
// before reading an entry.
bool StallPlaceUsed(const std::optional<StallEntry>& place) {
  return place && place->id != 0;
}

void StallNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

}  // namespace

// Goods are the same only if id and value both match, so one item id may fill several places.
// Places count from 0, and -1 means not found.
int32_t Twb_Role::FindStallItemSlot(uint16_t id, uint16_t value) const {
  for (int32_t n = 0; n < kStallPlaces; ++n) {
    const auto& place = stallEntries[size_t(n)];
    if (StallPlaceUsed(place) && place->id == id && place->value == value) return n;
  }
  return -1;
}

int32_t Twb_Role::FindFreeStallEntry() const {
  for (int32_t n = 0; n < kStallPlaces; ++n) {
    if (!StallPlaceUsed(stallEntries[size_t(n)])) return n;
  }
  return -1;
}

void Twb_Role::PutInStall(const StallEntry& record) {
  int32_t n = FindStallItemSlot(record.id, record.value);
  if (n < 0) {
    n = FindFreeStallEntry();
    if (n < 0) return StallNotice("随身摊内的物品种类已达上限");
    // A new kind brings its whole record, price included, replacing whatever a freed place still
    // held. Adding to a kind already there changes only the count and keeps the set price.
    stallEntries[size_t(n)] = record;
  } else {
    StallEntry& entry = *stallEntries[size_t(n)];
    if (entry.count + record.count <= StallEntry::kMaxCount) {
      entry.count = uint16_t(entry.count + record.count);
    } else {
      // The excess is not stored: 990 plus 20 leaves 1000 with a notice. The code then goes on, so
      // the window still shows the new count.
      entry.count = StallEntry::kMaxCount;
      StallNotice("再也放不下这样物品");
    }
  }
  if (Answers<TradePort> && Reach<TradePort>().StallWindowExists() && Reach<TradePort>().Shown()) {
    Reach<TradePort>().RefreshLine(*stallEntries[size_t(n)], 1);
  }
}

void Twb_Role::TakeFromStall(uint16_t id, uint16_t value, int32_t refreshArgument, uint16_t count) {
  const int32_t n = FindStallItemSlot(id, value);
  if (n < 0) return;
  StallEntry& entry = *stallEntries[size_t(n)];
  // Taking as many as are there, or more, gives 0 instead of wrapping below zero.
  entry.count = count < entry.count ? uint16_t(entry.count - count) : 0;
  if (Answers<TradePort> && Reach<TradePort>().StallWindowExists())
    Reach<TradePort>().RefreshLine(entry, refreshArgument);
  // Comes after the refresh, so the window is handed the line with its id still in place and a
  // count of 0. Clearing the id then frees the place.
  if (entry.count == 0) entry.id = 0;
}

void Twb_Role::SetStallPrice(const StallEntry& record) {
  const int32_t n = FindStallItemSlot(record.id, record.value);
  if (n < 0) return StallNotice("随身摊内无此样物品");
  StallEntry& entry = *stallEntries[size_t(n)];
  entry.price1 = record.price1;
  entry.price2 = record.price2;
  entry.price3 = record.price3;
}

// The first remembered price for the pair wins. Unlike SetStallPrice, it stays silent when the
// goods are not in the stall, and without a match the present price remains.
void Twb_Role::RestoreStallPrice(uint16_t id, uint16_t value,
                                 std::span<const StallPriceRecord> prices) {
  const int32_t n = FindStallItemSlot(id, value);
  if (n < 0) return;
  for (const StallPriceRecord& price : prices) {
    if (price.id != id || price.value != value) continue;
    StallEntry& entry = *stallEntries[size_t(n)];
    entry.price1 = price.price1;
    entry.price2 = price.price2;
    entry.price3 = price.price3;
    return;
  }
}

uint8_t Twb_Role::CountStallEntries() const {
  uint8_t n = 0;
  for (const auto& place : stallEntries) n += StallPlaceUsed(place);
  return n;
}

uint8_t Twb_Role::CountPricedStallEntries() const {
  uint8_t n = 0;
  // The used test has to stand first, since it keeps an empty place from being dereferenced.
  for (const auto& place : stallEntries) n += StallPlaceUsed(place) && place->Priced();
  return n;
}
