/*
 * Paints each picture on a canvas of its own, wraps it with CountedEntry and adds it to the menu
 * under a fixed name. The frames start from an ink fill and are solid, while the slot rings,
 * stamp, tick and coin start from the colour key and stay open in keyed draws wherever nothing is
 * painted. The font face is needed just for the stamp and the labelled buttons.
 */
#include "tools/make_content/card_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A flat frame of the window's panels: ink body, gold rule.
Canvas CardFrame(int w, int h) {
  Canvas c(w, h, kInk);
  c.FrameRect(0, 0, w, h, 2, kGoldDark);
  return c;
}

// A 36 x 36 slot ring: gold for a collected card, grey for a missing one.
Canvas CardSlotRing(Rgb ring) {
  // The 3-pixel border leaves a key-coloured opening of 34 x 34.
  Canvas c(40, 40);
  c.FrameRect(0, 0, 40, 40, 3, ring);
  return c;
}

Canvas CardStamp(FontFace& face) {
  Canvas c(60, 40);
  c.FrameRect(0, 0, 60, 40, 3, kCinnabar);
  // Three characters of 16 pixels take 48, so starting at 6 leaves 6 free on the right.
  c.Text(face, 16, 6, 27, "已领取", kCinnabar);
  return c;
}

Canvas CardTick() {
  Canvas c(16, 16);
  // Both strokes share the point (6, 13), where their rounded ends close the corner.
  c.Line(2, 8, 6, 13, 2.5, kJade);
  c.Line(6, 13, 14, 3, 2.5, kJade);
  return c;
}

Canvas CardCoin() {
  Canvas c(36, 36);
  c.Ellipse(18, 18, 14, 14, kGold);
  // Painted second, over the gold disc, which leaves a gold rim 6 pixels wide.
  c.Ellipse(18, 18, 8, 8, kGoldDark);
  return c;
}

}  // namespace

void AddCardWindowPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("Card_BG", CountedEntry(PanelPicture(700, 500)));
  menu.Add("Card_Br1", CountedEntry(CardFrame(680, 70)));
  menu.Add("Card_Br2", CountedEntry(CardFrame(248, 34)));
  menu.Add("Card_F1", CountedEntry(CardFrame(286, 270)));
  menu.Add("Card_F2", CountedEntry(CardFrame(379, 190)));
  menu.Add("Card_F3", CountedEntry(CardFrame(379, 325)));
  menu.Add("Card_br3", CountedEntry(CardFrame(110, 120)));
  menu.Add("Box001", CountedEntry(CardFrame(38, 38)));
  menu.Add("Card_R1", CountedEntry(CardSlotRing(kGold)));
  menu.Add("Card_R2", CountedEntry(CardSlotRing(Rgb{110, 110, 110})));
  menu.Add("Card_R3", CountedEntry(CardStamp(face)));
  menu.Add("Card_ic1", CountedEntry(CardCoin()));
  menu.Add("Card_Tk", CountedEntry(CardTick()));
  menu.Add("Card_b1", CountedEntry(ButtonStrip(face, 34, 34, "搜")));
  menu.Add("Card_b3", CountedEntry(ButtonStrip(face, 114, 35, "套组内容")));
  menu.Add("Card_b4", CountedEntry(ButtonStrip(face, 114, 35, "附加效果")));
  menu.Add("Card_b5", CountedEntry(ButtonStrip(face, 126, 35, "领取奖励")));
  menu.Add("scr078", CountedEntry(ChevronStrip(27, 29, true)));
  menu.Add("scr077", CountedEntry(ChevronStrip(27, 28, false)));
  // Shares the width of 27 with the two chevron strips, so change all three together.
  menu.Add("scr079", CountedEntry(CardFrame(27, 151)));
}
