#include "tools/make_content/inventory_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The system buttons' strips: normal, mouse over, pressed and six frames of the hover
// animation, each w x h.
constexpr int kSystemFrames = 9;

struct SystemButton {
  const char* simplified;
  const char* traditional;
  int height;
  const char* caption;
};
constexpr SystemButton kSystemButtons[] = {
    {"yu036", "yu031", 61, "武功"}, {"yu037", "yu032", 61, "人物"}, {"yu038", "yu033", 61, "物品"},
    {"yu039", "yu034", 61, "指令"}, {"yu040", "yu035", 65, "系统"},
};
constexpr int kSystemWidth = 44, kSlideSide = 24;

// Frame f: 0 normal, 1 over, 2 pressed, 3..8 a gold glow that swells and fades.
Canvas SystemStrip(FontFace& face, int w, int h, const std::string& caption) {
  Canvas strip(kSystemFrames * w, h);
  for (int f = 0; f < kSystemFrames; ++f) {
    const int x = f * w, press = f == 2 ? 1 : 0;
    const StripColours& c = kStripColours[f == 2 ? 1 : 0];
    strip.Bevel(x, 0, w, h, c.top, c.bottom);
    if (f >= 1) {
      const int glow = f == 1 || f == 2 ? 3 : 3 + (f <= 5 ? f - 2 : 9 - f);
      strip.FrameRect(x + 1, 1, w - 2, h - 2, glow, kGold);
    }
    const int size = 16;
    strip.Text(face, size, x + w / 2 + press, (h + size) / 2 - 1 + press, caption, c.ink,
               Align::kCentre, true);
  }
  return strip;
}

// The slide button: a round knob with an up arrow, and its ring mark.
Canvas SlideStrip() {
  Canvas strip(kSystemFrames * kSlideSide, kSlideSide);
  for (int f = 0; f < kSystemFrames; ++f) {
    const double cx = f * kSlideSide + kSlideSide / 2.0, cy = kSlideSide / 2.0;
    strip.Ellipse(cx, cy, 10, 10, f == 1 ? kGold : kGoldDark);
    strip.Line(cx - 5, cy + 3, cx, cy - 4, 2, kCream);
    strip.Line(cx + 5, cy + 3, cx, cy - 4, 2, kCream);
  }
  return strip;
}

Canvas SlideMark() {
  Canvas mark(42, 44);
  mark.Ring(21, 22, 19, 19, 3, kGoldDark);
  return mark;
}

// The bag tabs: two frames, up and down.
constexpr int kTabWidth = 56, kTabHeight = 20;

// The inventory: 5 x 4 bag cells beside the scroll bar, the equipment slots on the right and,
// with the pouch, its seven rows below; the content sits 13 pixels higher with the pouch.
constexpr int kFormWidth = 523, kFormHeight = 458;
constexpr int kEquip[][2] = {{322, 129}, {371, 132}, {379, 220}, {325, 249},
                             {327, 188}, {399, 177}, {398, 260}, {392, 300}};

void PaintGridCell(Canvas& c, int x, int y) {
  PaintWell(c, x - 2, y - 2, 40, 40);
}

Canvas InventoryPanel(FontFace& face, bool pouch) {
  Canvas c(kFormWidth, kFormHeight);
  PaintPanel(c, 60, 60, 400, 340, kInkLight, kInk);
  PaintLabel(c, face, 18, 260, 100, "物品栏", Align::kCentre);
  const int gridTop = pouch ? 150 : 163, shift = pouch ? 35 : 0;
  for (int r = 0; r < 4; ++r) {
    for (int col = 0; col < 5; ++col) PaintGridCell(c, 81 + 40 * col, gridTop + 40 * r);
  }
  for (const auto& at : kEquip) PaintGridCell(c, at[0], at[1] - shift);
  if (pouch) {
    for (int j = 0; j < 7; ++j) PaintGridCell(c, 119 + 40 * j, 335);
  }
  return c;
}

// The scroll bars' thumb, drawn whole: one raised knob with a grip across it.
Canvas ScrollThumb() {
  Canvas thumb(24, 20);
  const StripColours& c = kStripColours[0];
  thumb.Bevel(0, 0, 24, 20, c.top, c.bottom);
  thumb.FrameRect(2, 2, 20, 16, 1, Mix(c.bottom, kGold, 90));
  for (const int y : {7, 10, 13}) thumb.FillRect(7, y, 10, 1, c.ink, 160);
  return thumb;
}

}  // namespace

// Tab i shows bag i, which the item kinds fill: 0-9 the weapons, 10-17 the armour, the third
// bag everything else that is carried, kinds 34 and 45 the materials.
const char* BagTabCaption(int bag) {
  static constexpr const char* kCaptions[] = {"武器", "防具", "其他", "原料"};
  return bag >= 1 && bag <= 4 ? kCaptions[bag - 1] : "";
}

void AddInventoryPictures(MrgWriter& menu, FontFace& face) {
  for (const SystemButton& b : kSystemButtons) {
    menu.Add(b.simplified, CountedEntry(SystemStrip(face, kSystemWidth, b.height, b.caption)));
    menu.Add(b.traditional,
             CountedEntry(SystemStrip(face, kSystemWidth, b.height, Caption(b.caption, false))));
  }
  menu.Add("yu013", CountedEntry(SlideStrip()));
  menu.Add("yu012", CountedEntry(SlideMark()));
  for (int bag = 1; bag <= 4; ++bag) {
    const std::string name = "tab00" + std::to_string(bag);
    menu.Add(name + "s",
             CountedEntry(ButtonStrip(face, kTabWidth, kTabHeight, BagTabCaption(bag))));
    menu.Add(name, CountedEntry(ButtonStrip(face, kTabWidth, kTabHeight,
                                            Caption(BagTabCaption(bag), false))));
  }
  menu.Add("frm004", CountedEntry(InventoryPanel(face, false)));
  menu.Add("Nfrm004", CountedEntry(InventoryPanel(face, true)));
  menu.Add("scr001", CountedEntry(ChevronStrip(15, 15, true)));
  menu.Add("scr002", CountedEntry(ChevronStrip(15, 15, false)));
  menu.Add("scr003", CountedEntry(ScrollThumb()));
  menu.Add("btn176", CountedEntry(ButtonStrip(face, 36, 36, "袋")));
  // The second message window's body, its strip at the top.
  Canvas log(252, 108);
  PaintPanel(log, 0, 0, 252, 108, kInkLight, kInk);
  log.FillRect(12, 8, 228, 18, kInk);
  menu.Add("yu005", CountedEntry(log));
}
