#include "tools/make_content/sales_stall_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// The keeper's window, 625 x 414: a parchment plate under the dark-blue title, wells under the
// 5 x 4 bag cells (from (84, 111) on a 40-pixel pitch) and under the goods lines (from y 87).
Canvas SalesStallBody() {
  Canvas body = PanelPicture(625, 414);
  PaintLightWell(body, 236, 14, 264, 30);
  PaintWell(body, 78, 105, 206, 166);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c)
      body.FrameRect(83 + 40 * c, 110 + 40 * r, 38, 38, 1, palette::kGoldDark);
  }
  PaintWell(body, 340, 80, 220, 278);
  body.FillRect(340, 56, 220, 1, palette::kGold);
  return body;
}

// "home20", which the three stall windows draw over their lists: the rules that set a price
// column apart, transparent between them.
Canvas StallPriceColumn() {
  Canvas c(56, 278);
  c.FillRect(0, 0, 1, 278, palette::kGoldDark);
  c.FillRect(55, 0, 1, 278, palette::kGoldDark);
  return c;
}

}  // namespace

void AddSalesStallPictures(MrgWriter& menu) {
  menu.Add("home11", CountedEntry(SalesStallBody()));
  menu.Add("home20", CountedEntry(StallPriceColumn()));
}
