#include "tools/make_content/shipyard_desk_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

struct DeskBody {
  const char* name;
  int w, h;
  const char* title;
  bool light;  // parchment under dark row texts, ink under light ones
};

// The desks' rows start 135 pixels down, the market's column heads at 60 and the order's
// requirement title at 57: each title sits above them.
constexpr DeskBody kDeskBodies[] = {
    {"seaf01", 335, 436, "造船厂", true},
    {"seaf06", 335, 436, "港口", false},
    {"seaf17", 399, 507, "船只市场", false},
    {"seaf09", 489, 331, "建造新船", true},
};

Canvas ShipTypeStrip() {
  constexpr int kCellW = 170, kCellH = 105;
  Canvas strip(6 * kCellW, kCellH);
  for (int t = 0; t < 6; ++t) {
    const int x = t * kCellW;
    strip.FillRect(x + 4, 4, kCellW - 8, kCellH - 8, palette::kInkLight);
    // A hull growing with the type, and its mast.
    const int hull = 60 + 14 * t;
    const int left = x + (kCellW - hull) / 2;
    strip.FillRect(left, 70, hull, 14, palette::kBrown);
    strip.Line(left + hull / 2.0, 20, left + hull / 2.0, 70, 3, palette::kGoldDark);
    strip.FillRect(left + hull / 2 - 16, 26, 14, 30, palette::kParchment);
  }
  return strip;
}

}  // namespace

void AddShipyardDeskPictures(MrgWriter& menu, FontFace& face) {
  for (const DeskBody& body : kDeskBodies) {
    if (!body.light) {
      const TitledBody layout{0, 0, body.w, body.h, 34, 44};
      menu.Add(body.name,
               CountedEntry(TitledBodyPicture(face, body.w, body.h, layout, body.title)));
      continue;
    }
    Canvas c(body.w, body.h);
    PaintPanel(c, 0, 0, body.w, body.h, palette::kParchment, palette::kParchmentDark);
    PaintLabel(c, face, 20, body.w / 2, 34, body.title, Align::kCentre);
    menu.Add(body.name, CountedEntry(c));
  }
  // The desks' close button; the market's ("seaf20") comes with the supply window's pictures.
  menu.Add("seaf08",
           CountedEntry(SymbolStrip(23, 23, [](Canvas& c, int x, int y, int w, int h, Rgb ink) {
             c.Line(x + 5, y + 5, x + w - 5, y + h - 5, 2, ink);
             c.Line(x + w - 5, y + 5, x + 5, y + h - 5, 2, ink);
           })));
  menu.Add("seaf36", CountedEntry(ShipTypeStrip()));
}
