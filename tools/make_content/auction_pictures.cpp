/*
 * Paints the auction window and its buttons in two scripts and adds them, with a plain pop-up
 * panel, to the caller's archive. Entry names ending in s hold the simplified text. The window
 * passes a flag down to Caption, whereas the buttons use the literal itself for the simplified
 * picture and Caption with false for the other.
 */
#include "tools/make_content/auction_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// Each channel's column: the sale's picture well at (168 + 167 x channel, 98) and the wells of
// its texts and queue below it, as the window draws them.
Canvas HouseBackground(FontFace& face, bool simplified) {
  Canvas c(800, 548);
  PaintPanel(c, 0, 0, 800, 548, kInkLight, kInk);
  PaintLabel(c, face, 20, 400, 50, Caption("拍卖会场", simplified), Align::kCentre);
  const char* const channels[] = {"第一频道", "第二频道", "第三频道", "第四频道"};
  for (int ch = 0; ch < 4; ++ch) {
    // Columns start at 105, 272, 439 and 606; the last ends at 766 of 800.
    const int left = 105 + 167 * ch;
    PaintLabel(c, face, 16, left + 80, 88, Caption(channels[ch], simplified), Align::kCentre);
    // Starts two pixels before the picture's corner at (168, 98).
    PaintWell(c, 166 + 167 * ch, 96, 40, 40);
    PaintWell(c, left, 158, 160, 124);
    PaintWell(c, left, 284, 160, 128);
  }
  return c;
}

}  // namespace

void AddAuctionPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("Frm008s", CountedEntry(HouseBackground(face, true)));
  menu.Add("Frm008", CountedEntry(HouseBackground(face, false)));
  menu.Add("saf003s", CountedEntry(ButtonStrip(face, 60, 24, "喊价")));
  menu.Add("saf003", CountedEntry(ButtonStrip(face, 60, 24, Caption("喊价", false))));
  menu.Add("saf004s", CountedEntry(ButtonStrip(face, 60, 24, "拍卖")));
  menu.Add("saf004", CountedEntry(ButtonStrip(face, 60, 24, Caption("拍卖", false))));
  menu.Add("add012", CountedEntry(PanelPicture(200, 180)));
}
