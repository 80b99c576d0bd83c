/*
 * Paints the pictures of a shop screen and adds them to the menu archive writer. The background
 * fixes where the wells lie, one-off panels are drawn on local canvases, and the buttons come from
 * a small table run through ButtonStrip.
 */
#include "tools/make_content/mall_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The screen: the title, the information well on the left, the cart's 5 x 4 cells, and the
// goods side's frame.
Canvas MallBackground(FontFace& face) {
  Canvas c(800, 600);
  PaintPanel(c, 0, 0, 800, 600, kInkLight, kInk);
  PaintLabel(c, face, 22, 400, 50, "商城", Align::kCentre);
  PaintWell(c, 20, 115, 270, 255);
  for (int r = 0; r < 4; ++r) {
    // The pitch equals the cell size, so the wells touch: the grid covers x 28 to 228 and y 417 to
    // 577, inside the 600-pixel height.
    for (int col = 0; col < 5; ++col) PaintWell(c, 28 + 40 * col, 417 + 40 * r, 40, 40);
  }
  PaintWell(c, 300, 110, 460, 460);
  return c;
}

}  // namespace

void AddMallPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("WexF001", CountedEntry(MallBackground(face)));
  Canvas board(340, 350);
  PaintLightWell(board, 0, 0, 340, 350);
  menu.Add("WexF002", CountedEntry(board));
  menu.Add("WexF003", CountedEntry(PanelPicture(120, 180)));
  Canvas bar(331, 43);
  PaintWell(bar, 0, 0, 331, 43);
  menu.Add("WexF004", CountedEntry(bar));
  Canvas man(60, 80);
  PaintPanel(man, 0, 0, 60, 80, kJade, kInk);
  menu.Add("WexSman", CountedEntry(man));
  // Captions are drawn exactly as written, with no traditional twin, so each button gives one
  // entry. A new button needs only a new row.
  const struct {
    const char* name;
    int w, h;
    const char* caption;
  } buttons[] = {{"WexB001", 102, 28, "结帐"},  {"WexB002", 102, 28, "清空"},
                 {"WexB003", 74, 23, "公告"},   {"WexB004", 74, 23, "商品一"},
                 {"WexB005", 74, 23, "商品二"}, {"WexB006", 74, 23, "商品三"},
                 {"WexB007", 74, 23, "商品四"}, {"WexB008", 86, 18, "购买"},
                 {"WexB010L", 20, 18, "<"},     {"WexB010R", 20, 18, ">"}};
  for (const auto& b : buttons)
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  // The flag picks the direction: true points up, false down.
  menu.Add("WexB009U", CountedEntry(ChevronStrip(12, 12, true)));
  menu.Add("WexB009D", CountedEntry(ChevronStrip(12, 12, false)));
}
