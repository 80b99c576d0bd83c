/*
 * Fills the two-column list with the bids for one headquarters, adds a title to its frame and
 * frees itself through its global on closing.
 */
#include "features/society/org_compete_price.h"

#include <cinttypes>
#include <cstdio>

#include "features/trade/unregister_window.h"
#include "ui/kit_draw.h"
#include "windows/chat/colours.h"

void TVorn_OrgCompetePrice::ShowBids(const std::string& title,
                                     const std::vector<HeadquartersBid>& bids) {
  Title = title;
  for (const HeadquartersBid& bid : bids) {
    // Room for the longest 64-bit number, 20 characters with its sign, and the terminator.
    char price[24];
    std::snprintf(price, sizeof price, "%" PRId64, bid.price);
    // Numbered from the size before the push, so the first is 1; a second call on the same window
    // would append and count on.
    Names.push_back(std::to_string(Names.size() + 1) + "_" + bid.organisation);
    Seconds.push_back(price);
  }
  ShowRows();
}

// The prices end at x 488, eight pixels a character.
int32_t TVorn_OrgCompetePrice::SecondColumnX(const std::string& text) const {
  // "12500" starts at 488 - 40 = 448.
  return 488 - 8 * int32_t(text.size());
}

void TVorn_OrgCompetePrice::Paint() {
  PaintFrame("---------竞标价---------");
  const Point at = ScreenPos();
  DrawKitText(2, at.x + 180, at.y + 41, 1, Title, 24, 300, 0, colour::kYellow, 0);
}

void TVorn_OrgCompetePrice::Close() {
  // Only the window the global holds may free it.
  if (OrgCompetePrice.get() != this) return;
  UnregisterWindow(this);
  OrgCompetePrice.FreeLater();
}
