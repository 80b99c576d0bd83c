#include "tools/make_content/stall_visitor_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// "home12": a body inside the 629 x 417 window (the rest transparent) with the goods list's
// well, its scroll track and the money well under it (light: the client writes the money dark).
Canvas StallVisitorBody() {
  Canvas c(629, 417);
  PaintPanel(c, 60, 8, 490, 400, palette::kInkLight, palette::kInk);
  PaintWell(c, 84, 72, 222, 272);
  c.FillRect(314, 93, 6, 222, palette::kInk);
  c.FrameRect(314, 93, 6, 222, 1, palette::kGoldDark);
  PaintLightWell(c, 88, 354, 170, 28);
  return c;
}

// "home19": the purchase box with the total's line and the wells of the twelve cells.
Canvas StallVisitorPurchase() {
  Canvas c(204, 292);
  c.VerticalGradient(0, 0, 204, 292, palette::kInkLight, palette::kInk);
  c.FrameRect(0, 0, 204, 292, 1, palette::kGoldDark);
  PaintLightWell(c, 20, 16, 172, 26);
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 2; ++column) {
      PaintWell(c, 116 + 40 * column, 47 + 40 * row, 40, 40);
    }
  }
  return c;
}

}  // namespace

void AddStallVisitorPictures(MrgWriter& menu) {
  menu.Add("home12", CountedEntry(StallVisitorBody()));
  menu.Add("home19", CountedEntry(StallVisitorPurchase()));
}
