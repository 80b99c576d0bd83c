// The ship's hold on the shipyard screen: twelve pages of one part group each, filled from the
// server's list, and the parts that finished making, discards and installs move in and out.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/file_log.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_ship_strip.h"

namespace {

int32_t HoldGroup(uint16_t partId) {
  return partId / 10;
}

// The first free place of a page (1..50), 0 when the page is full.
int32_t FirstFreePlace(const std::array<ShipPartRd, kYardPlaces + 1>& page) {
  for (int32_t place = 1; place <= kYardPlaces; ++place)
    if (page[size_t(place)].partId == 0) return place;
  return 0;
}

}  // namespace

ShipPartRd* TVorn_BuildShip::StockPart(int32_t fromPage, int32_t column) {
  const int32_t page = fromPage + column - 1;
  if (page < 1 || page > kYardPages) return nullptr;
  const int32_t place = selection[size_t(page)];
  if (place < 1 || place > kYardPlaces) return nullptr;
  ShipPartRd& part = hold[size_t(page)][size_t(place)];
  return part.partId != 0 ? &part : nullptr;
}

int32_t TVorn_BuildShip::HoldCount() const {
  int32_t count = 0;
  for (int32_t page = 1; page <= kYardPages; ++page)
    for (int32_t place = 1; place <= kYardPlaces; ++place)
      count += hold[size_t(page)][size_t(place)].partId != 0;
  return count;
}

void TVorn_BuildShip::LoadHold(std::string_view pairs) {
  struct Entry {
    std::string text;
    uint16_t partId;
    uint8_t durability;
  };
  std::vector<Entry> entries;
  for (size_t at = 0; at + 1 < pairs.size(); at += 2) {
    if (entries.size() == size_t(kYardHoldLimit)) {
      WriteClientLog("shipyard hold list cut at 50 parts");
      break;
    }
    const uint16_t partId = uint8_t(pairs[at]);
    const uint8_t durability = uint8_t(pairs[at + 1]);
    entries.push_back({std::to_string(partId) + "#" + std::to_string(durability), partId,
                       durability});
  }
  // Ordered as texts, so that ids 100..109 come between 10 and 11.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.text < b.text; });
  for (auto& page : hold) page.fill(ShipPartRd{});
  selection.fill(0);
  holdHasRoom = entries.size() < size_t(kYardHoldLimit);
  int32_t page = 0, place = 0, group = -1;
  for (const Entry& entry : entries) {
    if (page == 0 || HoldGroup(entry.partId) != group) {
      if (page == kYardPages) {
        WriteClientLog("shipyard hold list needs a thirteenth page; cut");
        break;
      }
      ++page;
      place = 0;
      group = HoldGroup(entry.partId);
      selection[size_t(page)] = 1;
    }
    if (place == kYardPlaces) {
      WriteClientLog("shipyard hold page past 50 places; cut");
      break;
    }
    hold[size_t(page)][size_t(++place)] = MakePart(entry.partId, entry.durability);
  }
  for (int32_t c = 1; c <= kYardColumns; ++c) {
    const ShipPartRd& first = hold[size_t(c)][1];
    LoadPicture(stockPictures[size_t(c - 1)], first.partId != 0 ? first.picture : "Empty03");
  }
  firstPage = 1;
}

int32_t TVorn_BuildShip::StoreInHold(const ShipPartRd& part, bool fullPageEndsWalk) {
  int32_t page = 0, place = 0;
  for (int32_t p = 1; p <= kYardPages && page == 0; ++p) {
    const int32_t free = FirstFreePlace(hold[size_t(p)]);
    if (free == 0 && fullPageEndsWalk) return 0;
    if (free != 0 && HoldGroup(hold[size_t(p)][1].partId) == HoldGroup(part.partId)) {
      page = p;
      place = free;
    }
  }
  for (int32_t p = 1; p <= kYardPages && page == 0; ++p) {
    if (hold[size_t(p)][1].partId == 0) {
      page = p;
      place = 1;
    }
  }
  if (page == 0) return 0;
  hold[size_t(page)][size_t(place)] = part;
  selection[size_t(page)] = place;
  // The view follows the page: it starts at the page when the page lies left of it, six pages
  // before it when right of it, and never past page 6.
  if (page < firstPage) firstPage = page;
  if (page > firstPage + kYardColumns - 1) firstPage = page - (kYardColumns - 1);
  firstPage = std::min(firstPage, kYardPages - kYardColumns + 1);
  selectedColumn = page - firstPage + 1;
  SetStripShownPlace(place);
  holdHasRoom = HoldCount() < kYardHoldLimit;
  RefreshStockRow(firstPage);
  return place;
}

void TVorn_BuildShip::ReturnHeldPart() {
  holding = false;
  const int32_t place = StoreInHold(heldPart, false);
  if (place == 0) WriteClientLog("shipyard hold has no page for the held part");
  if (place >= 2) ShowStripPlaceArrows();
}

void TVorn_BuildShip::RemoveHoldPart(uint16_t partId, uint8_t durability) {
  for (int32_t page = 1; page <= kYardPages; ++page) {
    auto& places = hold[size_t(page)];
    for (int32_t place = 1; place <= kYardPlaces; ++place) {
      const ShipPartRd& part = places[size_t(place)];
      if (part.partId == 0 || part.partId != partId || part.durability != durability) continue;
      // The later parts move up so that the page keeps no gap; a full page too.
      std::move(places.begin() + place + 1, places.end(), places.begin() + place);
      places[kYardPlaces] = ShipPartRd{};
      selection[size_t(page)] = std::max(1, selection[size_t(page)] - 1);
      SetStripShownPlace(selection[size_t(page)]);
      holdHasRoom = HoldCount() < kYardHoldLimit;
      RefreshStockRow(firstPage);
      return;
    }
  }
}
