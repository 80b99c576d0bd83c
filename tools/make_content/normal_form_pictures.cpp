#include "tools/make_content/normal_form_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// An inner-pill window: the title, the well of the pill's picture at (59, 99) and the rows the
// client writes its lines on.
Canvas PillBackground(FontFace& face, int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, kInkLight, kInk);
  PaintLabel(c, face, 18, w / 2, 28, "五行内丹", Align::kCentre);
  PaintWell(c, 57, 97, 40, 40);
  return c;
}

}  // namespace

void AddNormalFormPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("Back001", CountedEntry(PillBackground(face, 401, 260)));
  menu.Add("Back002", CountedEntry(PillBackground(face, 450, 300)));
  const struct {
    const char* name;
    const char* caption;
  } buttons[] = {{"Btn201", "修炼"}, {"Btn202", "存蓄"},   {"Btn203", "聚劲"},
                 {"Btn204", "卸劲"}, {"Btn209", "定性珠"}, {"Btn210", "菩提珠"}};
  for (const auto& button : buttons)
    menu.Add(button.name, CountedEntry(ButtonStrip(face, 77, 29, button.caption)));
}
