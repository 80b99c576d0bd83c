/*
 * Draws the card table's pictures from rectangles, ellipses, lines and text, encodes each as an
 * 8-bit entry and adds it to the archive it is given. CardSheet lays out the faces at either size
 * with PaintSuit, and Strip is the frame loop shared by the caption animations and the shuffle.
 * Two tables drive the entries that exist in two text forms: the plain name gets its caption
 * through Caption with simplified off, and the name ending in "s" gets the table's text as it
 * stands.
 */
#include "tools/make_content/poker_pictures.h"

#include <cstdlib>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kPokerFelt{30, 96, 60}, kPokerFeltDark{18, 64, 40}, kPokerRed{196, 30, 36},
    kPokerBlack{24, 24, 28}, kPokerPaper{250, 248, 240}, kPokerBack{40, 70, 150};
// The offsets in kPokerSuitRow are multiples of this height, so the two must change together.
constexpr int kPokerCardW = 68, kPokerCardH = 90;
// The rows of the suits on the card sheets: clubs, diamonds, hearts, spades.
constexpr int kPokerSuitRow[4] = {180, 0, 90, 270};
constexpr const char* kPokerRanks[13] = {"A", "2", "3", "4",  "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};

// A suit sign of size s centred at (cx, cy): 1 clubs, 2 diamonds, 3 hearts, 4 spades.
void PaintSuit(Canvas& c, int suit, double cx, double cy, double s) {
  const Rgb ink = suit == 2 || suit == 3 ? kPokerRed : kPokerBlack;
  if (suit == 2) {
    for (int dy = -int(s); dy <= int(s); ++dy) {
      // A row reaches three quarters of its distance from the tip to either side: with s = 10 the
      // middle row is 7 + 1 + 7 = 15 pixels wide, and the rows at -10 and 10 are a single pixel.
      const int half = int((s - std::abs(dy)) * 0.75);
      c.FillRect(int(cx) - half, int(cy) + dy, 2 * half + 1, 1, ink);
    }
    return;
  }
  const double r = s * 0.5;
  if (suit == 1) {
    c.Ellipse(cx, cy - r, r, r, ink);
    c.Ellipse(cx - r, cy + r * 0.4, r, r, ink);
    c.Ellipse(cx + r, cy + r * 0.4, r, r, ink);
  } else {
    // The lobes lie on the side away from the tip: with s = 10, r is 5, so a heart has its lobes 2
    // above cy and its tip 10 below, and a spade the reverse.
    const double dir = suit == 3 ? 1 : -1;  // hearts point down, spades up
    c.Ellipse(cx - r, cy - dir * r * 0.4, r, r, ink);
    c.Ellipse(cx + r, cy - dir * r * 0.4, r, r, ink);
    for (double d = 0; d <= 2 * r; d += 1)
      c.Line(cx - 2 * r + d, cy - dir * r * 0.2, cx, cy + dir * s, 2, ink);
  }
  if (suit == 1 || suit == 4) c.Line(cx, cy, cx, cy + s * 1.1, 2.5, ink);
}

// The 13 x 4 card faces at `scale` (1 small, 2 large) in the rows of the suits.
Canvas CardSheet(FontFace& face, int scale) {
  const int w = kPokerCardW * scale, h = kPokerCardH * scale;
  Canvas c(13 * w, 4 * h);
  for (int suit = 1; suit <= 4; ++suit) {
    // The suit picks the row and the rank the column: the queen of hearts (suit 3, rank 12) at
    // scale 2 starts at x = 11 * 136 = 1496, y = 90 * 2 = 180.
    const int y = kPokerSuitRow[suit - 1] * scale;
    const Rgb ink = suit == 2 || suit == 3 ? kPokerRed : kPokerBlack;
    for (int rank = 1; rank <= 13; ++rank) {
      const int x = (rank - 1) * w;
      c.FillRect(x + 1, y + 1, w - 2, h - 2, kPokerPaper);
      c.FrameRect(x, y, w, h, 1, Rgb{120, 120, 120});
      c.Text(face, 14 * scale, x + 4 * scale, y + 16 * scale, kPokerRanks[rank - 1], ink);
      PaintSuit(c, suit, x + 9 * scale, y + 26 * scale, 4.0 * scale);
      PaintSuit(c, suit, x + w / 2.0, y + h / 2.0 + 6 * scale, 10.0 * scale);
    }
  }
  return c;
}

Canvas CardBack(int w, int h) {
  Canvas c(w, h, Rgb{230, 230, 230});
  c.FillRect(3, 3, w - 6, h - 6, kPokerBack);
  // Starting at -h lets the slanted lines cover the lower left corner too; from 0 on they would
  // leave it plain.
  for (int d = -h; d < w; d += 8) c.Line(d, 3, d + h, h - 3, 1, Rgb{80, 110, 190});
  // Comes last because the slanted lines also run across the light edge.
  c.FrameRect(0, 0, w, h, 1, Rgb{90, 90, 90});
  return c;
}

Canvas Felt(int w, int h) {
  Canvas c(w, h);
  c.VerticalGradient(0, 0, w, h, kPokerFelt, kPokerFeltDark);
  c.Grain(0, 0, w, h, 10, 56);
  // The border follows the grain, which would otherwise speckle it.
  c.FrameRect(0, 0, w, h, 4, kGoldDark);
  return c;
}

Canvas DoublingMark(FontFace& face) {
  Canvas c(24, 24);
  c.Ellipse(12, 12, 11, 11, kCinnabar);
  c.Text(face, 12, 12, 17, "x2", kCream, Align::kCentre);
  return c;
}

// A strip of `frames` frames of w x h, frame i drawn by paint(canvas, x, i).
template <class Paint>
Canvas Strip(int frames, int w, int h, Paint paint) {
  // A painter gets only the left edge of its frame, so it must add x to its positions and stay
  // within w, or it draws into the neighbouring frame.
  Canvas c(frames * w, h);
  for (int i = 0; i < frames; ++i) paint(c, i * w, i);
  return c;
}

// The caption moves one pixel right on odd frames and its mix amount runs 0, 40, 80, 120, so the
// look repeats every four frames: once in a strip of 4, twice in one of 8.
Canvas TextStrip(FontFace& face, int frames, int w, int h, const char* text, Rgb colour) {
  return Strip(frames, w, h, [&](Canvas& c, int x, int i) {
    c.Text(face, h - 12, x + w / 2 + (i % 2), h - 8, text, Mix(colour, kCream, (i * 40) % 160),
           Align::kCentre, true);
  });
}

struct PokerButtonPicture {
  const char* name;
  int w;
  const char* caption;
};
constexpr PokerButtonPicture kPokerButtons[] = {
    {"Btn_pork", 55, "出牌"},   {"Btn_pass", 55, "不出"},  {"Btn_Rec", 55, "重选"},
    {"Btn_bleave", 55, "离开"},
};

// The animations with a simplified-text form: name, frames, frame size, text.
struct PokerTextAnimation {
  const char* name;
  int frames, w, h;
  const char* text;
};
constexpr PokerTextAnimation kPokerTextAnimations[] = {
    {"A_win", 4, 120, 48, "胜"},      {"A_four", 8, 160, 48, "四条"},
    {"A_four2", 53, 80, 48, "四条"},  {"A_same", 8, 160, 48, "同花顺"},
    {"A_same2", 53, 80, 48, "同花顺"},
};

}  // namespace

void AddPokerPictures(MrgWriter& wex, FontFace& face) {
  wex.Add("F_Desk", EightBitEntryOf(Felt(370, 270)));
  wex.Add("F_poker", EightBitEntryOf(CardSheet(face, 1)));
  wex.Add("F_Bpoker", EightBitEntryOf(CardSheet(face, 2)));
  wex.Add("F_porkU", EightBitEntryOf(CardBack(kPokerCardW, kPokerCardH)));
  // These two backs are drawn anew with width and height swapped, 90 x 68, and both names get the
  // same picture.
  wex.Add("F_porkL", EightBitEntryOf(CardBack(kPokerCardH, kPokerCardW)));
  wex.Add("F_porkR", EightBitEntryOf(CardBack(kPokerCardH, kPokerCardW)));
  wex.Add("F_X2", EightBitEntryOf(DoublingMark(face)));
  for (const PokerButtonPicture& b : kPokerButtons) {
    wex.Add(b.name, EightBitEntryOf(ButtonStrip(face, b.w, 34, Caption(b.caption, false))));
    wex.Add(std::string(b.name) + "s", EightBitEntryOf(ButtonStrip(face, b.w, 34, b.caption)));
  }
  // Four backs lie k * (i % 6) pixels apart from the first, so the pack is closed in frames 0 and
  // 6 and widest in 5 and 11. There the last card starts at 4 + 15 and ends at 87, inside the 100
  // pixel frame.
  wex.Add("A_PWash", EightBitEntryOf(Strip(12, 100, 90, [](Canvas& c, int x, int i) {
            for (int k = 0; k < 4; ++k) c.Paste(CardBack(kPokerCardW, kPokerCardH),
                                                x + 4 + (k * (i % 6)) % 28, k * 0, true);
          })));
  for (const PokerTextAnimation& a : kPokerTextAnimations) {
    // The pointer from c_str() is good only until this statement ends, which is enough because
    // TextStrip draws the text before it returns.
    wex.Add(a.name, EightBitEntryOf(TextStrip(face, a.frames, a.w, a.h, Caption(a.text, false).c_str(), kGold)));
    wex.Add(std::string(a.name) + "s", EightBitEntryOf(TextStrip(face, a.frames, a.w, a.h, a.text, kGold)));
  }
}
