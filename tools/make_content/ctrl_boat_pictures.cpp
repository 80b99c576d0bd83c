/*
 * Draws the sailing panel's pictures in code and adds each to the menu archive under a fixed entry
 * name. The painters in the unnamed namespace each return a finished canvas or draw one symbol
 * into a given cell, and the function at the end encodes the results and names them. Pictures with
 * several states or angles are sheets of equal cells, so cell sizes and their order are part of
 * what a reader of the archive relies on. No state is kept between the painters; they share only
 * the dial's cell size and the angle tables.
 */
#include "tools/make_content/ctrl_boat_pictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// Side of the square cells of wheel, compass, headings and wind; the well painted into the body at
// (358, 33) has the same 76 pixels, so a change here must be made there too.
constexpr int kDialHelm = 76;
// Start angles of headings 1..16 (0 points up, clockwise).
constexpr int kHeadingAnglesHelm[16] = {90,  113, 135, 158, 180, 203, 225, 248,
                                        270, 293, 315, 338, 0,   23,  45,  68};
// The middle angle of wind sectors 0..7; row 8 is the unknown wind.
constexpr int kWindAnglesHelm[8] = {0, 316, 271, 226, 181, 136, 91, 46};

// A pointer from the dial's centre at the angle.
void HelmPaintPointer(Canvas& c, int cellX, int cellY, int degrees, double length, double width,
                      Rgb ink) {
  // With 0 pointing up and angles running clockwise, x takes the sine and y the negated cosine: 90
  // degrees ends at (x + length, y), due right.
  const double centre = kDialHelm / 2.0, a = degrees * std::numbers::pi / 180;
  const double x = cellX + centre, y = cellY + centre;
  c.Line(x, y, x + std::sin(a) * length, y - std::cos(a) * length, width, ink);
  c.Ellipse(x + std::sin(a) * length, y - std::cos(a) * length, width, width, ink);
}

Canvas HelmWheel() {
  Canvas c(3 * kDialHelm, kDialHelm);
  for (int frame = 0; frame < 3; ++frame) {
    const double x = frame * kDialHelm + kDialHelm / 2.0, y = kDialHelm / 2.0;
    c.Ring(x, y, 30, 30, 4, palette::kBrown);
    // Spokes stand 45 degrees apart and each frame turns them by 15, so three frames close the
    // loop: a fourth would turn them by 45 and look like the first. The spokes reach 36, past the
    // ring's 30 but inside the half cell of 38.
    for (int spoke = 0; spoke < 8; ++spoke) {
      const double a = (spoke * 45 + frame * 15) * std::numbers::pi / 180;
      c.Line(x, y, x + std::sin(a) * 36, y - std::cos(a) * 36, 3, palette::kGoldDark);
    }
  }
  return c;
}

Canvas HelmCompass() {
  Canvas c(8 * kDialHelm, kDialHelm);
  for (int frame = 0; frame < 8; ++frame) {
    c.Ring(frame * kDialHelm + kDialHelm / 2.0, kDialHelm / 2.0, 24, 24, 2, palette::kParchment);
    HelmPaintPointer(c, frame * kDialHelm, 0, frame * 45, 22, 2, palette::kCinnabar);
  }
  return c;
}

Canvas HelmHeadings(Rgb ink) {
  Canvas c(8 * kDialHelm, 2 * kDialHelm);
  for (int h = 0; h < 16; ++h) {
    // The table holds where each heading's sector of 22.5 degrees starts; 11 more brings the
    // pointer to about its middle. Heading 1 starts at 90 and is drawn at 101. Headings 9 to 16 go
    // to the second row.
    HelmPaintPointer(c, (h % 8) * kDialHelm, (h / 8) * kDialHelm, kHeadingAnglesHelm[h] + 11, 28, 3,
                     ink);
  }
  return c;
}

Canvas HelmWind() {
  // Nine rows for eight sectors: the loop stops at row 7, so the last row carries no pointer.
  // Along a row the pointer grows from 14 to 26 pixels.
  Canvas c(4 * kDialHelm, 9 * kDialHelm);
  for (int sector = 0; sector < 8; ++sector) {
    for (int frame = 0; frame < 4; ++frame) {
      HelmPaintPointer(c, frame * kDialHelm, sector * kDialHelm, kWindAnglesHelm[sector],
                       14 + 4 * frame, 2, palette::kCream);
    }
  }
  return c;
}

Canvas HelmShotSmoke() {
  Canvas c(5 * 86, 83);
  for (int frame = 0; frame < 5; ++frame) {
    // The radius grows from 10 to 38, which still fits the half width of 43, while the last
    // argument of the cloud drops from 200 to 80. The first three frames also get a gold core of
    // half the radius.
    const double r = 10 + 7 * frame;
    c.Ellipse(frame * 86 + 43, 41, r, r * 0.8, Rgb{200, 200, 196}, 200 - 30 * frame);
    if (frame < 3) c.Ellipse(frame * 86 + 43, 41, r / 2, r / 2, palette::kGold);
  }
  return c;
}

Canvas HelmLabels(FontFace& face, bool simplified) {
  Canvas c(102, 78);
  const char* texts[] = {"粮食", "弹药", "水手", "其他", "发射角度"};
  // Rows are 16 pixels apart, so the fifth is written at y 76 of 78; a sixth row needs a taller
  // canvas.
  for (int row = 0; row < 5; ++row) {
    PaintLabel(c, face, 12, 2, row * 16 + 12, Caption(texts[row], simplified));
  }
  return c;
}

// The sheet the panel cuts: the blank dial, the three gauge fills, the six ammunition cells and
// the cover of the cannon controls.
Canvas HelmPartsSheet() {
  Canvas c(170, 234);
  // Order matters where the parts touch: the dial's square covers column 74 and row 168, and the
  // gauge fills and the cover, painted later, take those pixels back. The fills lie directly under
  // one another, from y 126 to 144.
  c.FillRect(0, 92, 75, 77, palette::kInk);
  c.Ring(37, 130, 30, 30, 3, palette::kInkLight);
  c.FillRect(74, 126, 69, 6, palette::kJade);
  c.FillRect(74, 132, 69, 6, palette::kCinnabar);
  c.FillRect(74, 138, 69, 7, palette::kGold);
  const int cells[6][2] = {{70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}};
  const Rgb inks[6] = {palette::kCinnabar, palette::kGold,  palette::kJade,
                       palette::kCream,    palette::kBrown, palette::kInkLight};
  // Positions and inks are paired by index, so both arrays must be reordered together. Cells start
  // as little as 21 pixels apart, but the discs are 18 wide and stay separate.
  for (int kind = 0; kind < 6; ++kind) {
    c.Ellipse(cells[kind][0] + 13, cells[kind][1] + 13, 9, 9, palette::kInk);
    c.Ellipse(cells[kind][0] + 13, cells[kind][1] + 13, 7, 7, inks[kind]);
  }
  c.FillRect(0, 168, 103, 66, palette::kInk);
  c.FrameRect(0, 168, 103, 66, 1, palette::kGoldDark);
  return c;
}

void HelmTurnArrow(Canvas& c, int x, int y, int w, int h, Rgb ink, bool left) {
  // Swapping tip and tail mirrors the arrow. In a cell 20 wide, the left one has its tip at x + 4
  // and its tail at x + 16, and the head's strokes end above and below the middle of the shaft.
  const double tip = left ? x + 4 : x + w - 4, tail = left ? x + w - 4 : x + 4;
  c.Line(tail, y + h / 2.0, tip, y + h / 2.0, 2, ink);
  c.Line(tip, y + h / 2.0, (tip + tail) / 2, y + 4, 2, ink);
  c.Line(tip, y + h / 2.0, (tip + tail) / 2, y + h - 4, 2, ink);
}

// SymbolStrip's painters take no direction argument, so this and its twin fix it to fit the
// signature that the tick and the cross share.
void HelmLeftArrow(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  HelmTurnArrow(c, x, y, w, h, ink, true);
}

void HelmRightArrow(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  HelmTurnArrow(c, x, y, w, h, ink, false);
}

void HelmTick(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  // Both strokes meet at the same elbow, (8.5, 14) in a cell of 19 x 19; move one end and the
  // other must follow.
  c.Line(x + 4, y + h / 2.0, x + w / 2.0 - 1, y + h - 5, 2, ink);
  c.Line(x + w / 2.0 - 1, y + h - 5, x + w - 4, y + 4, 2, ink);
}

void HelmCross(Canvas& c, int x, int y, int w, int h, Rgb ink) {
  c.Line(x + 5, y + 5, x + w - 5, y + h - 5, 2, ink);
  c.Line(x + w - 5, y + 5, x + 5, y + h - 5, 2, ink);
}

Canvas HelmTabs(FontFace& face) {
  Canvas c(18, 72);
  const char* marks[] = {"桅", "炮", "修", "待"};
  for (int tab = 0; tab < 4; ++tab) {
    c.Bevel(0, tab * 18, 18, 18, palette::kInkLight, palette::kInk);
    PaintLabel(c, face, 12, 3, tab * 18 + 14, marks[tab]);
  }
  return c;
}

}  // namespace

void AddCtrlBoatPictures(MrgWriter& menu, FontFace& face) {
  Canvas body = PanelPicture(800, 158);
  // The wells have to be in the body before it is encoded below.
  PaintWell(body, 232, 137, 336, 20);
  PaintWell(body, 358, 33, 76, 76);
  PaintWell(body, 19, 142, 68, 7);
  PaintWell(body, 592, 142, 69, 7);
  PaintWell(body, 712, 142, 69, 7);
  menu.Add("seaf37", CountedEntry(body));
  menu.Add("seaf38", CountedEntry(HelmWheel()));
  menu.Add("seaf39", CountedEntry(HelmCompass()));
  menu.Add("seaf40", CountedEntry(HelmHeadings(palette::kGold)));
  menu.Add("seaf41", CountedEntry(HelmHeadings(palette::kCinnabar)));
  menu.Add("seaf42", CountedEntry(HelmWind()));
  menu.Add("seaf43", CountedEntry(HelmShotSmoke()));
  menu.Add("seaf44", CountedEntry(HelmLabels(face, false)));
  menu.Add("seaf65", CountedEntry(HelmLabels(face, true)));
  menu.Add("seaf45", CountedEntry(HelmPartsSheet()));
  menu.Add("seaf47", CountedEntry(ButtonStrip(face, 35, 17, Caption("发射", false))));
  menu.Add("seaf47s", CountedEntry(ButtonStrip(face, 35, 17, "发射")));
  menu.Add("seaf76", CountedEntry(ButtonStrip(face, 35, 17, "装弹")));
  menu.Add("seaf48", CountedEntry(SymbolStrip(20, 17, HelmLeftArrow)));
  menu.Add("seaf49", CountedEntry(SymbolStrip(20, 17, HelmRightArrow)));
  menu.Add("seaf50", CountedEntry(SymbolStrip(19, 19, HelmLeftArrow)));
  menu.Add("seaf51", CountedEntry(SymbolStrip(19, 19, HelmRightArrow)));
  menu.Add("seaf52", CountedEntry(SymbolStrip(19, 19, HelmTick)));
  Canvas lit = SymbolStrip(19, 19, HelmTick);
  // The frame covers just the first 19 x 19 pixels of the strip; what lies beyond them equals the
  // plain tick of "seaf52".
  lit.FrameRect(0, 0, 19, 19, 2, palette::kGold);
  menu.Add("seaf53", CountedEntry(lit));
  menu.Add("seaf54", CountedEntry(SymbolStrip(19, 19, HelmCross)));
  const char* commands[][2] = {{"seaf57", "划"}, {"seaf58", "分"}, {"seaf59", "援"},
                               {"seaf60", "帆"}, {"seaf61", "战"}, {"seaf62", "锚"}};
  for (const auto& [name, caption] : commands) {
    menu.Add(name, CountedEntry(ButtonStrip(face, 36, 36, caption)));
  }
  menu.Add("seaf70", CountedEntry(ButtonStrip(face, 25, 25, "岸")));
  menu.Add("seaf73", CountedEntry(ButtonStrip(face, 25, 25, "修")));
  menu.Add("seaf63", CountedEntry(HelmTabs(face)));
  Canvas place(18, 18);
  place.Bevel(0, 0, 18, 18, palette::kInkLight, palette::kInk);
  PaintLabel(place, face, 12, 3, 14, "位");
  menu.Add("seaf69", CountedEntry(place));
  Canvas cover(19, 19);
  cover.FillRect(0, 0, 19, 19, palette::kInk);
  menu.Add("seaf71", CountedEntry(cover));
  Canvas overlay(25, 25);
  // Just a border is drawn, at the size of the "seaf70" and "seaf73" buttons.
  overlay.FrameRect(0, 0, 25, 25, 2, palette::kGoldDark);
  menu.Add("seaf77", CountedEntry(overlay));
}
