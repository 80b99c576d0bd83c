#include "tools/make_content/mail_pictures.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kBirdWidth = 132, kBirdHeight = 158, kBirdFrames = 13;

// A swallow-like bird at (cx, cy) with its wings raised by `lift` (-1 down .. 1 up); with a
// letter in its beak when `letter`.
void PaintBird(Canvas& c, double cx, double cy, double lift, bool letter) {
  const Rgb body{36, 44, 70}, belly{236, 230, 214}, wing{58, 70, 108};
  c.Line(cx - 26, cy - 22 * lift, cx - 4, cy, 7, wing);
  c.Line(cx + 26, cy - 22 * lift, cx + 4, cy, 7, wing);
  c.Ellipse(cx, cy, 15, 9, body);
  c.Ellipse(cx + 2, cy + 3, 9, 5, belly);
  c.Ellipse(cx + 13, cy - 5, 6, 6, body);
  c.Line(cx + 18, cy - 5, cx + 24, cy - 3, 2, kGold);
  c.Line(cx - 14, cy + 1, cx - 26, cy + 8, 3, body);
  if (letter) {
    c.FillRect(int(cx + 18), int(cy - 2), 16, 11, kCream);
    c.FrameRect(int(cx + 18), int(cy - 2), 16, 11, 1, kCinnabar);
  }
}

// Thirteen frames: the bird flies in from the upper right and lands on the bar's perch in the
// last one, where the click area lies (12..54, 117..140 of the frame).
Canvas BirdStrip(bool letter) {
  Canvas strip(kBirdWidth * kBirdFrames, kBirdHeight);
  for (int frame = 0; frame < kBirdFrames; ++frame) {
    const double t = frame / double(kBirdFrames - 1);
    const double x = frame * kBirdWidth + 110 - 76 * t, y = 20 + 108 * t;
    const double lift = frame == kBirdFrames - 1 ? -0.3 : std::sin(frame * 1.7);
    PaintBird(strip, x, y, lift, letter);
  }
  return strip;
}

Canvas RestingBird() {
  Canvas c(kBirdWidth, kBirdHeight);
  c.FillRect(8, 142, 60, 4, kBrown);
  PaintBird(c, 34, 128, -0.3, true);
  return c;
}

// Letter paper: parchment with ruled lines and a red seal.
Canvas LetterPaper(int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, kParchment, kParchmentDark);
  for (int y = 100; y < h - 60; y += 18) c.FillRect(30, y, w - 60, 1, kParchmentDark);
  PaintWell(c, 86, 28, 134, 24);
  PaintWell(c, 86, 60, 161, 24);
  return c;
}

// The mail list: paper with two counter wells and the list's area.
Canvas ListPaper(int w, int h) {
  Canvas c(w, h);
  PaintPanel(c, 0, 0, w, h, kParchment, kParchmentDark);
  c.FrameRect(36, 112, 330, 192, 1, kParchmentDark);
  return c;
}

Canvas Seal(int w, int h) {
  Canvas c(w, h);
  c.Ellipse(w / 2.0, h / 2.0, w / 2.0 - 2, h / 2.0 - 2, kCinnabar);
  c.Ring(w / 2.0, h / 2.0, w / 2.0 - 6, h / 2.0 - 6, 2, kCream);
  return c;
}

// The colour picker: a spectrum field and thirty swatches beside it.
Canvas Palette() {
  Canvas c(577, 412);
  PaintPanel(c, 0, 0, 577, 412, kInkLight, kInk);
  for (int y = 71; y < 230; ++y) {
    for (int x = 75; x < 277; ++x) {
      const double hue = (x - 75) / 202.0 * 6.0, light = 1.0 - (y - 71) / 159.0;
      const int sector = int(hue) % 6;
      const double f = hue - int(hue);
      double r = 0, g = 0, b = 0;
      switch (sector) {
        case 0: r = 1, g = f; break;
        case 1: r = 1 - f, g = 1; break;
        case 2: g = 1, b = f; break;
        case 3: g = 1 - f, b = 1; break;
        case 4: r = f, b = 1; break;
        default: r = 1, b = 1 - f; break;
      }
      c.FillRect(x, y, 1, 1, Rgb{uint8_t(r * light * 255), uint8_t(g * light * 255),
                                 uint8_t(b * light * 255)});
    }
  }
  const Rgb swatches[6] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255},
                           {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 6; ++j) {
      const Rgb base = swatches[j];
      const int shade = 256 - i * 40;
      c.FillRect(310 + 40 * i, 70 + 40 * j, 33, 33,
                 Rgb{uint8_t(base.r * shade / 256), uint8_t(base.g * shade / 256),
                     uint8_t(base.b * shade / 256)});
    }
  }
  return c;
}

struct Button {
  const char* name;
  int w, h;
  const char* caption;
};

}  // namespace

void AddMailPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("yu029", CountedEntry(BirdStrip(false)));
  menu.Add("yu030", CountedEntry(BirdStrip(false)));
  menu.Add("yu058", CountedEntry(RestingBird()));
  // The mail windows: paper, seal and buttons, each also in its simplified-text form.
  const Button buttons[] = {
      {"bok001", 48, 20, "回信"}, {"bok002", 48, 20, "取消"}, {"bok007", 48, 20, "寄出"},
      {"bok009", 48, 20, "回信"}, {"bok010", 48, 20, "删除"}, {"bok011", 48, 20, "写信"},
      {"rea001", 48, 20, "存档"},
  };
  for (const Button& b : buttons) {
    menu.Add(b.name, CountedEntry(ButtonStrip(face, b.w, b.h, Caption(b.caption, false))));
    menu.Add(std::string(b.name) + "s", CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  }
  for (const char* name : {"bok006", "bok006s"}) menu.Add(name, CountedEntry(LetterPaper(274, 315)));
  for (const char* name : {"bok015", "bok015s"}) menu.Add(name, CountedEntry(ListPaper(420, 350)));
  for (const char* name : {"bok008", "bok008s"}) menu.Add(name, CountedEntry(Seal(80, 52)));
  menu.Add("rea002", CountedEntry(Seal(24, 12)));
  menu.Add("bok003", CountedEntry(SymbolStrip(12, 12, [](Canvas& c, int x, int y, int w, int, Rgb ink) {
             c.Line(x + 2, y + 8, x + w / 2.0, y + 3, 1.5, ink);
             c.Line(x + w - 2, y + 8, x + w / 2.0, y + 3, 1.5, ink);
           })));
  menu.Add("bok004", CountedEntry(SymbolStrip(12, 12, [](Canvas& c, int x, int y, int w, int, Rgb ink) {
             c.Line(x + 2, y + 4, x + w / 2.0, y + 9, 1.5, ink);
             c.Line(x + w - 2, y + 4, x + w / 2.0, y + 9, 1.5, ink);
           })));
  menu.Add("bok005", CountedEntry(Seal(12, 12)));
  // The list panels, the pop-up, the colour windows and the channel switches' window.
  menu.Add("add010", CountedEntry(PanelPicture(260, 350)));
  menu.Add("add011", CountedEntry(PanelPicture(300, 350)));
  // The pop-up's panel "add005" is the world map's (AddWorldMapPictures).
  menu.Add("org009", CountedEntry(Canvas(105, 109, kParchment)));
  menu.Add("clr001", CountedEntry(Palette()));
  menu.Add("clr002", CountedEntry(ButtonStrip(face, 97, 30, "确定")));
  menu.Add("clr003", CountedEntry(ButtonStrip(face, 97, 30, "取消")));
  menu.Add("crt005", CountedEntry(Canvas(1, 18, Rgb{0, 0, 255})));
}
