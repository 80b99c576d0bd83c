/*
 * Paints the trade window, the NPC shop and their small controls, and adds them to a menu archive
 * that the caller owns and builds. Pictures with a caption are added twice, under one name for
 * simplified and another for traditional script, with the same layout in both. The grid positions
 * repeat those the windows use, so the two must be changed together.
 */
#include "tools/make_content/trade_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The bag cells (5 x 4), the own offer and the partner's (2 x 6 each), as the window places
// them, with a label over each offer.
Canvas TradeBackground(FontFace& face, bool simplified) {
  Canvas c(549, 433);
  PaintPanel(c, 0, 0, 549, 433, kInkLight, kInk);
  PaintLabel(c, face, 18, 274, 40, Caption("安全交易", simplified), Align::kCentre);
  const struct {
    int x, y, columns, rows;
  } grids[] = {{56, 134, 5, 4}, {295, 79, 2, 6}, {404, 79, 2, 6}};
  // Wells are 40 pixels wide at a pitch of 40, so they adjoin. Each starts 2 pixels above and left
  // of its cell's point: the first bag cell, at (56, 134), has its well at (54, 132).
  for (const auto& g : grids) {
    for (int r = 0; r < g.rows; ++r) {
      for (int col = 0; col < g.columns; ++col)
        PaintWell(c, g.x + 40 * col - 2, g.y + 40 * r - 2, 40, 40);
    }
  }
  return c;
}

// The NPC shop: the bag grid from (72, 128), the goods grid from (320, 128), the list from
// (572, 71), the total's well at (343, 74) and the money's at (154, 324).
Canvas ShopBackground(FontFace& face, bool simplified) {
  Canvas c(737, 408);
  // The panel covers 700 of the 737 columns; the remaining 37 on the right are left unpainted.
  PaintPanel(c, 0, 0, 700, 408, kInkLight, kInk);
  PaintLabel(c, face, 18, 300, 40, Caption("商店", simplified), Align::kCentre);
  const struct {
    int x, y, columns, rows;
  } grids[] = {{72, 128, 5, 4}, {320, 128, 5, 4}, {572, 71, 2, 6}};
  for (const auto& g : grids) {
    for (int r = 0; r < g.rows; ++r) {
      for (int col = 0; col < g.columns; ++col)
        PaintWell(c, g.x + 40 * col - 2, g.y + 40 * r - 2, 40, 40);
    }
  }
  // These two wells keep the same 2-pixel margin around their points as the grid cells.
  PaintWell(c, 341, 72, 104, 20);
  PaintWell(c, 152, 322, 104, 20);
  PaintLabel(c, face, 14, 300, 88, Caption("金额", simplified), Align::kCentre);
  PaintLabel(c, face, 14, 110, 338, Caption("金钱", simplified), Align::kCentre);
  return c;
}

}  // namespace

void AddTradePictures(MrgWriter& menu, FontFace& face) {
  menu.Add("frm005s", CountedEntry(TradeBackground(face, true)));
  menu.Add("frm005", CountedEntry(TradeBackground(face, false)));
  menu.Add("buy001s", CountedEntry(ShopBackground(face, true)));
  menu.Add("buy001", CountedEntry(ShopBackground(face, false)));
  // The number box carries no caption, so one entry serves both scripts.
  Canvas box(64, 22);
  PaintLightWell(box, 0, 0, 64, 22);
  menu.Add("NumBx", CountedEntry(box));
  const struct {
    const char* simplified;
    const char* traditional;
    const char* caption;
  } buttons[] = {{"TrainP_s", "TrainP", "点数"}, {"Wex_Coins", "Wex_Coin", "娱乐币"}};
  // The table's captions are in simplified script and used as they stand for the first name;
  // Caption turns them into the traditional form for the second.
  for (const auto& b : buttons) {
    menu.Add(b.simplified, CountedEntry(ButtonStrip(face, 76, 23, b.caption)));
    menu.Add(b.traditional, CountedEntry(ButtonStrip(face, 76, 23, Caption(b.caption, false))));
  }
}
