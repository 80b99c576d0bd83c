/*
 * Draws the pictures of two dice tables and writes them as four archives, a background and a set
 * of parts for each table. Large backgrounds are stored as JPEG, the small parts as eight-bit
 * entries. Both backgrounds start from one felt table, and both part sets draw their dice with one
 * painter at different sizes. Captions pass through a switch between plain and simplified writing,
 * so most captioned pictures are drawn twice under two names. An archive is written once its
 * entries have been added, and the entry names are the link to whoever loads them.
 */
#include "tools/make_content/dice_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kFelt{24, 96, 60}, kFeltDark{14, 64, 40}, kIvory{248, 244, 232}, kPipRed{200, 30, 30},
    kPipBlack{20, 20, 20}, kLacquer{120, 30, 24}, kLacquerLight{176, 60, 40};

// The banker table's 26 areas and their ratios, where the client hit-tests them.
struct DiceAreaPicture {
  // Right and bottom are exclusive: the painter takes right - left as the width, so the first area
  // is 64 x 36. The ratio is printed as "1:ratio".
  int left, top, right, bottom, ratio;
};
// The first sixteen ratios mirror about their middle: 200, 60, 30, 20, 12, 8, 7, 7 and back again.
// Six areas at 200 and four at 1 follow.
constexpr DiceAreaPicture kDiceAreaPictures[] = {
    {253, 162, 317, 198, 200}, {322, 162, 386, 198, 60},  {393, 162, 457, 198, 30},
    {460, 162, 524, 198, 20},  {248, 202, 313, 241, 12},  {320, 202, 385, 241, 8},
    {395, 202, 460, 241, 7},   {464, 202, 529, 241, 7},   {242, 245, 313, 287, 7},
    {316, 245, 387, 287, 7},   {392, 245, 463, 287, 8},   {466, 245, 537, 287, 12},
    {237, 292, 308, 338, 20},  {314, 292, 385, 338, 30},  {392, 292, 463, 338, 60},
    {469, 292, 540, 338, 200}, {150, 342, 221, 390, 200}, {231, 342, 302, 390, 200},
    {310, 342, 381, 390, 200}, {393, 342, 464, 390, 200}, {472, 342, 543, 390, 200},
    {553, 342, 624, 390, 200}, {191, 155, 247, 235, 1},   {170, 245, 230, 338, 1},
    {539, 182, 607, 242, 1},   {548, 244, 611, 336, 1},
};

// A felt table with a gold rim and the boxes where the client writes its numbers.
Canvas FeltTable(FontFace& face, bool simplified, const char* title, const char* const* boxLabels,
                 const int* boxTops, int boxes, int boxLeft) {
  Canvas c(800, 600, kFelt);
  c.VerticalGradient(0, 0, 800, 600, kFelt, kFeltDark);
  c.FrameRect(8, 8, 784, 584, 4, kGold);
  c.Text(face, 28, 400, 60, Caption(title, simplified), kGold, Align::kCentre, true);
  // Labels and tops arrive as bare pointers, so both must hold at least `boxes` entries. A top of
  // 255 with left 660 puts the label at y 249 and the well at (656, 253), a small margin around
  // the number's corner.
  for (int n = 0; n < boxes; ++n) {
    c.Text(face, 16, boxLeft, boxTops[n] - 6, Caption(boxLabels[n], simplified), kCream);
    PaintWell(c, boxLeft - 4, boxTops[n] - 2, 110, 22);
  }
  return c;
}

Canvas BankerBackground(FontFace& face, bool simplified) {
  const char* labels[] = {"金钱", "下注总额"};
  const int tops[] = {255, 344};
  Canvas c = FeltTable(face, simplified, "骰宝", labels, tops, 2, 660);
  for (const DiceAreaPicture& a : kDiceAreaPictures) {
    c.FillRect(a.left, a.top, a.right - a.left, a.bottom - a.top, kFeltDark);
    c.FrameRect(a.left, a.top, a.right - a.left, a.bottom - a.top, 2, kGold);
    // The ratio is centred on its area, 5 pixels below the middle: the first area gets "1:200" at
    // (285, 185).
    const std::string ratio = "1:" + std::to_string(a.ratio);
    c.Text(face, 14, (a.left + a.right) / 2, (a.top + a.bottom) / 2 + 5, ratio, kCream,
           Align::kCentre);
  }
  return c;
}

// Drawn in simplified writing alone, since FeltTable is given true here.
Canvas GroupBackground(FontFace& face) {
  const char* labels[] = {"", "", ""};
  const int tops[] = {90, 190, 290};
  Canvas c = FeltTable(face, true, "骰子赌局", labels, tops, 3, 655);
  c.FillRect(300, 180, 160, 110, kFeltDark);
  c.FrameRect(300, 180, 160, 110, 2, kGold);
  return c;
}

// A die of the face's pips.
Canvas DieFace(int face, int size) {
  Canvas c(size, size);
  c.FillRect(1, 1, size - 2, size - 2, kIvory);
  c.FrameRect(0, 0, size, size, 1, kPipBlack);
  // Pips are (column, row) on a grid of quarters, 1 to 3 each way. Shorter faces are padded with
  // zeros, so the loop must stop after `face` pips, and `face` must be 1 to 6 to index the table.
  static const int kPips[6][6][2] = {{{2, 2}},
                                     {{1, 1}, {3, 3}},
                                     {{1, 1}, {2, 2}, {3, 3}},
                                     {{1, 1}, {3, 1}, {1, 3}, {3, 3}},
                                     {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}},
                                     {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {3, 3}}};
  // Everything scales with the size: at 24 the step is 6 and the radius 2.4, so the single pip of
  // face 1 sits at (12, 12). Faces 1 and 4 have red pips, as is usual on East Asian dice.
  const double step = size / 4.0, r = size / 10.0;
  for (int p = 0; p < face; ++p) {
    c.Ellipse(kPips[face - 1][p][0] * step, kPips[face - 1][p][1] * step, r, r,
              face == 1 || face == 4 ? kPipRed : kPipBlack);
  }
  return c;
}

// The lacquered cup, shifted sideways by `tilt` for the shaking frames.
Canvas Cup(int tilt) {
  Canvas c(110, 130);
  // The top moves by the whole tilt, the body by half and the foot not at all, which makes the cup
  // lean. A tilt of 8 puts the top's centre at 63 and the body's left edge at 29.
  c.Ellipse(55 + tilt, 20, 30, 14, kLacquerLight);
  c.FillRect(25 + tilt / 2, 20, 60, 90, kLacquer);
  c.Ellipse(55, 112, 50, 16, kLacquer);
  c.FrameRect(25 + tilt / 2, 60, 60, 6, 1, kGold);
  return c;
}

Canvas CupBase() {
  Canvas c(140, 70);
  // The dark ellipse is larger and 3 pixels lower, so it shows as a rim, 3 pixels deep at the top
  // and 9 at the bottom.
  c.Ellipse(70, 35, 68, 30, kGoldDark);
  c.Ellipse(70, 32, 60, 24, kGold);
  return c;
}

Canvas Chip() {
  Canvas c(52, 40);
  c.Ellipse(26, 20, 22, 16, kCinnabar);
  c.Ring(26, 20, 16, 11, 3, kCream);
  return c;
}

// A 138 x 43 button; the pressed one is darker and sits a pixel lower.
Canvas DiceButtonPicture(FontFace& face, const char* caption, bool simplified, bool pressed) {
  Canvas c(138, 43);
  const int down = pressed ? 1 : 0;
  // Swapping the two bevel inks makes the face look sunken.
  c.Bevel(0, 0, 138, 43, pressed ? kInk : kInkLight, pressed ? kInkLight : kInk);
  c.Text(face, 20, 69, 29 + down, Caption(caption, simplified), pressed ? kGoldDark : kGold,
         Align::kCentre);
  return c;
}

Canvas LabelPicture(FontFace& face, const char* caption, bool simplified) {
  Canvas c(140, 26);
  c.Text(face, 20, 0, 20, Caption(caption, simplified), kGold);
  return c;
}

// A rolling frame: two dice at angles across the table's well.
Canvas RollingFrame(int n) {
  Canvas c(240, 320);
  // The frame follows from n alone, with no random draw. The two faces differ by three: n = 4
  // shows 5 at (68, 214) and 2 at (128, 218). The remainders keep both dice inside the canvas, and
  // where they overlap the second lies on top.
  const Canvas a = DieFace(n % 6 + 1, 40), b = DieFace((n + 3) % 6 + 1, 40);
  c.Paste(a, 60 + (n * 17) % 60, 200 + (n * 11) % 30, true);
  c.Paste(b, 130 - (n * 13) % 50, 215 + (n * 7) % 25, true);
  return c;
}

// The button pictures of both tables under their names (up, pressed), plain and simplified.
struct DiceButtonNames {
  // The initialisers fill these by position, so their order decides which picture gets which name.
  const char* up;
  const char* down;
  const char* upSimplified;
  const char* downSimplified;
  const char* caption;
};

void AddButtons(MrgWriter& archive, FontFace& face, const DiceButtonNames& names) {
  archive.Add(names.up, EightBitEntryOf(DiceButtonPicture(face, names.caption, false, false)));
  archive.Add(names.down, EightBitEntryOf(DiceButtonPicture(face, names.caption, false, true)));
  archive.Add(names.upSimplified,
              EightBitEntryOf(DiceButtonPicture(face, names.caption, true, false)));
  archive.Add(names.downSimplified,
              EightBitEntryOf(DiceButtonPicture(face, names.caption, true, true)));
}

}  // namespace

void WriteDicePictures(const OutputFolder& data, FontFace& face) {
  data.Write("pic\\GambleBG.mrg",
             MrgWriter()
                 .Add("DiceBG", JpegData(BankerBackground(face, false), kJpegQuality))
                 .Add("DiceBG1s", JpegData(BankerBackground(face, true), kJpegQuality))
                 .Build());
  MrgWriter table;
  for (int n = 1; n <= 6; ++n) {
    table.Add("Dice" + std::to_string(n), EightBitEntryOf(DieFace(n, 24)));
    // The remainder gives tilts of 0, 8 and -8 for n = 1, 2 and 3, then the same again, so the six
    // frames hold the swing twice.
    table.Add("Cup" + std::to_string(n), EightBitEntryOf(Cup((n % 3 - 1) * 8)));
  }
  table.Add("Cup", EightBitEntryOf(Cup(0)));
  table.Add("CupBase", EightBitEntryOf(CupBase()));
  table.Add("5o", EightBitEntryOf(Chip()));
  // The simplified names of the banker's two buttons have their letters the other way round.
  AddButtons(table, face, {"BtnDice1a", "BtnDice1b", "BtnDice1bs", "BtnDice1as", "掷骰子"});
  AddButtons(table, face, {"BtnDice2a", "BtnDice2b", "BtnDice2bs", "BtnDice2as", "重复下注"});
  AddButtons(table, face, {"Leavea", "Leaveb", "Leaveas", "Leavebs", "离开"});
  data.Write("pic\\Gamble1.mrg", table.Build());

  data.Write("pic\\GambleB2.mrg",
             MrgWriter().Add("BG2", JpegData(GroupBackground(face), kJpegQuality)).Build());
  // A second writer keeps this table's entries apart from the banker's; its dice are named by the
  // bare digit and are twice as large, 48 pixels against 24.
  MrgWriter group;
  AddButtons(group, face, {"Con1", "Con2", "Con1s", "Con2s", "确认赌注"});
  AddButtons(group, face, {"Throw1", "Throw2", "Throw1s", "Throw2s", "掷骰子"});
  const struct {
    const char* plain;
    const char* simplified;
    const char* caption;
  } labels[] = {{"Bet", "Bets", "赌注"}, {"Total", "Totals", "总额"}, {"Money", "Moneys", "金钱"}};
  for (const auto& label : labels) {
    group.Add(label.plain, EightBitEntryOf(LabelPicture(face, label.caption, false)));
    group.Add(label.simplified, EightBitEntryOf(LabelPicture(face, label.caption, true)));
  }
  Canvas space(120, 4);
  space.FillRect(0, 0, 120, 4, kGold);
  group.Add("Space", EightBitEntryOf(space));
  // Thirteen frames, named "100" to "112", which cannot clash with the still dice "1" to "6" added
  // below.
  for (int n = 0; n < 13; ++n) {
    group.Add(std::to_string(100 + n), EightBitEntryOf(RollingFrame(n)));
  }
  for (int n = 1; n <= 6; ++n) group.Add(std::to_string(n), EightBitEntryOf(DieFace(n, 48)));
  data.Write("pic\\Gamble2.mrg", group.Build());
}
