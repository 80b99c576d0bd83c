/*
 * Turns the item table into the list of kinds a stall can order and ties the stall's current
 * orders to it. The build filters the table by id range and class and shortens the names. It then
 * looks up each order's item in the result, writing count and price onto the catalogue entry and
 * the name, word, flag and value back into the order. Slot marking comes last because it goes by
 * the chosen flags which that lookup sets. The results go into the caller's HomeStallLists.
 */
#include "features/housing/buy_up_catalogue.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "base/file_log.h"
#include "base/item_table.h"
#include "features/housing/home_stalls.h"
#include "world/role/rules/text_checks.h"

namespace {

// Both ends belong to the range, so a single id is written with first equal to last, as 13061 is.
struct BuyUpIdRange {
  uint16_t first, last;
};

// The item ids a stall may buy, in ascending order.
constexpr BuyUpIdRange kBuyUpIdRanges[] = {
    {11001, 11126}, {12001, 12121}, {13001, 13033}, {13035, 13058}, {13061, 13061},
    {14001, 14049}, {15001, 15072}, {16001, 16033}, {18001, 18022}, {18024, 18047},
    {18049, 18055}, {20001, 20028}, {20030, 20044}, {20046, 20046}, {22001, 22019},
    {22021, 22028}, {22030, 22031}, {22033, 22051}, {22053, 22053}, {23001, 23030},
    {24001, 24017}, {24019, 24024}, {25001, 25026}, {25028, 25041}, {25043, 25043},
    {26001, 26034}, {26036, 26059}, {26061, 26061}, {27001, 27058}, {27068, 27078},
    {27080, 27113}, {27115, 27122}, {28001, 28041}, {28043, 28051}, {28053, 28143},
    {29001, 29016}, {30001, 34006}, {35052, 35053}, {37001, 37012}, {38001, 38004},
    {38101, 38105}, {40295, 40306}, {40331, 40333}, {40478, 40481}, {40497, 40499},
    {40515, 40515}, {40788, 40797}, {40805, 40813}, {40822, 40826}, {40917, 40917},
    {42001, 42020}, {43001, 43020}, {44001, 44356}, {45001, 45017}, {46001, 46012},
    {48004, 48009}, {52001, 52019}, {54001, 54010}, {54012, 54012}, {54014, 54017},
    {55001, 55048}, {55601, 55605}, {55701, 55717},
};

constexpr size_t kBuyUpNameBytes = 12, kBuyUpOrderNameBytes = 10;

// Classes 1 and 2 are the goods a stall trades in.
bool BuyUpClassAllowed(uint8_t itemClass) {
  return itemClass == 1 || itemClass == 2;
}

}  // namespace

// The binary search relies on the ranges being ascending and not overlapping. Id 13040 lands on
// 13035 to 13058 and passes; 13034 lands on the same range but lies below its start and is
// refused.
bool BuyUpItemAllowed(uint16_t itemId) {
  // The first range whose end is not below the id holds it when its start is not above it.
  const auto range =
      std::lower_bound(std::begin(kBuyUpIdRanges), std::end(kBuyUpIdRanges), itemId,
                       [](const BuyUpIdRange& r, uint16_t id) { return r.last < id; });
  return range != std::end(kBuyUpIdRanges) && range->first <= itemId;
}

std::string BuyUpDisplayName(std::string_view name) {
  std::string_view shown = name;
  // A bracket takes precedence over an underscore. With an underscore the byte after it is dropped
  // too: "ab_1Sword" has its mark at 2, so the name starts at byte 4 and reads "Sword".
  if (const size_t bracket = name.find(')'); bracket != std::string_view::npos) {
    shown = name.substr(bracket + 1);
  } else if (const size_t mark = name.find('_'); mark != std::string_view::npos) {
    // A start past the end keeps the whole name.
    if (mark + 2 < name.size()) shown = name.substr(mark + 2);
  }
  return CutText(shown, kBuyUpNameBytes);
}

// Marks are only added here, not cleared; the stall window's constructor empties them.
void MarkUsedSlots(HomeStallLists& stalls) {
  const auto catalogueEnd = stalls.catalogue.begin() + stalls.catalogueCount;
  for (auto entry = stalls.catalogue.begin(); entry != catalogueEnd; ++entry) {
    if (!entry->chosen) continue;
    for (const BuyUpEntry& order : stalls.buy) {
      // Slot numbers count from 1, and the range test keeps an order with slot 0 or a number past
      // the last slot from being used as an index.
      const bool ownSlot = order.slot >= 1 && order.slot <= HomeStallLists::kBuyEntries;
      if (order.item == entry->itemId && ownSlot) stalls.buyMarks[order.slot] = order.slot;
    }
  }
}

void BuildBuyUpCatalogue(HomeStallLists& stalls) {
  // Each opening lists every kind once: the orders' marks come back from the buying list.
  std::fill(stalls.catalogue.begin(), stalls.catalogue.end(), BuyUpCatalogueEntry{});
  stalls.catalogueCount = 0;
  size_t dropped = 0;
  if (ItemTable) {
    for (int32_t index = 1; index <= ItemTable->ItemCount(); ++index) {
      const ItemDef& def = ItemTable->Slot(uint16_t(index));
      if (!BuyUpItemAllowed(def.Id()) || !BuyUpClassAllowed(def.ItemClass())) continue;
      // The loop runs on when the catalogue is full, so that the log can give the whole number of
      // kinds left out.
      if (size_t(stalls.catalogueCount) >= stalls.catalogue.size()) {
        ++dropped;
        continue;
      }
      BuyUpCatalogueEntry& entry = stalls.catalogue[size_t(stalls.catalogueCount++)];
      entry.name = BuyUpDisplayName(def.Name());
      entry.itemId = def.Id();
      // The byte new bag slots of the kind carry, and the kind's price.
      entry.itemByte = def.MaxCount();
      entry.itemValue = def.Price();
    }
  }
  if (dropped > 0) {
    WriteErrorLog("buy-up stall: " + std::to_string(dropped) +
                  " item kinds past the catalogue's 2500 left out");
  }
  const auto catalogueEnd = stalls.catalogue.begin() + stalls.catalogueCount;
  for (BuyUpEntry& order : stalls.buy) {
    if (order.item == 0) continue;
    const auto entry =
        std::find_if(stalls.catalogue.begin(), catalogueEnd,
                     [&order](const BuyUpCatalogueEntry& e) { return e.itemId == order.item; });
    // An order whose kind is not in the catalogue keeps the name and values it came with.
    if (entry == catalogueEnd) continue;
    // If two orders name the same kind, the later one's count and price stay on the entry.
    entry->count = order.count;
    entry->amount = order.price;
    entry->chosen = 1;
    order.name = CutText(entry->name, kBuyUpOrderNameBytes);
    order.word = entry->extra;
    order.flag = entry->itemByte;
    order.value = entry->itemValue;
  }
  MarkUsedSlots(stalls);
}
