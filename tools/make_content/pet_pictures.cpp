#include "tools/make_content/pet_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// A captioned button strip, written plain (traditional texts) and with "s" (simplified) where
// the windows ask for both.
struct PetButton {
  const char* name;
  int w, h;
  const char* caption;
  bool bothTexts;
};
constexpr PetButton kPetButtons[] = {
    {"pad006", 48, 20, "责骂", true},  {"pad007", 48, 20, "处罚", true},
    {"pad010", 48, 20, "技能", true},  {"pad011", 48, 20, "成长", true},
    {"pet002", 48, 20, "钱庄", true},  {"pet003", 48, 20, "出游", true},
    {"flw002", 48, 20, "确定", true},  {"flw003", 48, 20, "取消", true},
    {"sil001", 38, 23, "银两", true},
    {"pad015", 76, 30, "确认", false}, {"pad016", 76, 30, "交易", false},
    {"pad020", 77, 34, "确定", false}, {"pad021", 77, 34, "取消", false},
    {"pad23", 24, 38, "加", false},
};

// A background: a panel with its title and, where the window has them, the wells of its grids.
// "ivt001" frames several item-choice windows (pet trade, pet bank, auction batch, donation) and
// "mev001" several small lists and prompts (the friend search, text input, combo box, cart
// schedule, home arrangement), so they carry no title; nor does "ash002", the background of
// many small prompts and menus (text input, pet points, treasure, invitations), each of which
// writes its own title and lines on it in dark blue and grey, so its body is parchment.
struct PetPanel {
  const char* name;
  int w, h;
  const char* title;  // nullptr: none
  bool parchment = false;  // a light body for the dark texts its windows write on it
};
constexpr PetPanel kPetPanels[] = {
    {"pad001", 535, 421, "Q宝状态"}, {"pad012", 536, 425, "Q宝交易"},
    {"pad017", 536, 425, "Q宝商店"}, {"pad027", 469, 465, "Q宝生活技能"},
    {"ivt001", 549, 435, nullptr}, {"ash002", 254, 240, nullptr, true},
    {"mev001", 140, 199, nullptr},
};

// Where each background's item wells lie: first cell, columns, rows.
struct PetWells {
  const char* panel;
  int x, y, columns, rows;
};
constexpr PetWells kPetWells[] = {
    {"pad001", 58, 225, 4, 3}, {"pad012", 358, 76, 2, 6},  {"pad017", 45, 133, 5, 4},
    {"pad027", 68, 106, 3, 6}, {"pad027", 276, 106, 3, 6}, {"ivt001", 66, 210, 5, 4},
    {"ivt001", 320, 80, 4, 6},
};

Canvas Panel(FontFace& face, const PetPanel& panel) {
  Canvas c(panel.w, panel.h);
  if (panel.parchment)
    PaintPanel(c, 0, 0, panel.w, panel.h, kParchment, kParchmentDark);
  else
    PaintPanel(c, 0, 0, panel.w, panel.h, kInkLight, kInk);
  if (panel.title) PaintLabel(c, face, 18, panel.w / 2, 26, panel.title, Align::kCentre);
  for (const PetWells& wells : kPetWells) {
    if (std::string(wells.panel) != panel.name) continue;
    for (int r = 0; r < wells.rows; ++r) {
      for (int col = 0; col < wells.columns; ++col) {
        PaintWell(c, wells.x + 40 * col - 2, wells.y + 40 * r - 2, 40, 40);
      }
    }
  }
  return c;
}

// An arrow strip pointing up (dy -1), down (1), left (dx -1) or right (1).
Canvas Arrow(int w, int h, int dx, int dy) {
  return SymbolStrip(w, h, [dx, dy](Canvas& c, int x, int y, int sw, int sh, Rgb ink) {
    const double cx = x + sw / 2.0, cy = y + sh / 2.0, a = 4;
    c.Line(cx - a * dy - a * dx, cy - a * dx - a * dy, cx + a * dx, cy + a * dy, 1.5, ink);
    c.Line(cx + a * dy - a * dx, cy + a * dx - a * dy, cx + a * dx, cy + a * dy, 1.5, ink);
  });
}

Canvas Dot(bool chosen) {
  Canvas c(12, 10);
  c.Ring(6, 5, 4.5, 4.5, 1.2, kGold);
  if (chosen) c.Ellipse(6, 5, 2.5, 2.5, kCinnabar);
  return c;
}

Canvas Track(int w, int h) {
  Canvas c(w, h);
  c.FillRect(0, 0, w, h, kInk);
  c.FrameRect(0, 0, w, h, 1, kGoldDark);
  return c;
}

// The tab titles: six 22-pixel cells, traditional texts above, simplified below.
Canvas TabTitles(FontFace& face) {
  static const char* const kTitles[] = {"买", "卖", "存", "修", "送", "寻"};
  Canvas c(6 * 22, 44);
  for (int t = 0; t < 6; ++t) {
    for (int row = 0; row < 2; ++row) {
      c.Bevel(22 * t, 22 * row, 22, 22, kGoldDark, kBrown);
      c.Text(face, 16, 22 * t + 11, 22 * row + 17, Caption(kTitles[t], row == 1), kCream,
             Align::kCentre, true);
    }
  }
  return c;
}

}  // namespace

void AddPetPictures(MrgWriter& menu, FontFace& face) {
  for (const PetButton& b : kPetButtons) {
    if (b.bothTexts) {
      menu.Add(std::string(b.name) + "s", CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
    }
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, Caption(b.caption, !b.bothTexts))));
  }
  for (const PetPanel& panel : kPetPanels) menu.Add(panel.name, CountedEntry(Panel(face, panel)));
  const struct {
    const char* name;
    int w, h, dx, dy;
  } arrows[] = {{"pad002", 16, 20, 0, -1}, {"pad003", 16, 20, 0, 1},  {"pad004", 21, 18, -1, 0},
                {"pad005", 21, 18, 1, 0},  {"pad013", 21, 17, -1, 0}, {"pad014", 21, 17, 1, 0},
                {"pad018", 17, 20, 0, -1}, {"pad019", 17, 20, 0, 1},  {"arr201", 35, 20, -1, 0},
                {"arr202", 35, 20, 1, 0},  {"seaf02", 18, 20, 0, -1}, {"seaf03", 18, 20, 0, 1}};
  for (const auto& a : arrows) menu.Add(a.name, CountedEntry(Arrow(a.w, a.h, a.dx, a.dy)));
  // The scroll bars draw their thumb picture whole: one 24 x 20 face, no strip of states.
  Canvas thumb(24, 20);
  thumb.Bevel(0, 0, 24, 20, kStripColours[0].top, kStripColours[0].bottom);
  for (const int y : {7, 10, 13}) thumb.FillRect(7, y, 10, 1, kStripColours[0].ink, 160);
  menu.Add("seaf04", CountedEntry(thumb));
  menu.Add("ash007", CountedEntry(Dot(false)));
  menu.Add("ash008", CountedEntry(Dot(true)));
  menu.Add("ash011", CountedEntry(Track(10, 296)));
  menu.Add("seaf05", CountedEntry(Track(17, 217)));
  menu.Add("seaf18", CountedEntry(Track(96, 24)));
  menu.Add("pad023", CountedEntry(Track(140, 150)));
  Canvas money(24, 32);
  money.Ellipse(12, 16, 10, 10, kGold);
  money.Ring(12, 16, 10, 10, 1.5, kGoldDark);
  money.FillRect(10, 14, 4, 4, kGoldDark);
  menu.Add("pad024", CountedEntry(money));
  menu.Add("pad026", CountedEntry(TabTitles(face)));
}
