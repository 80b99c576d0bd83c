#include "tools/make_content/gobang_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

constexpr int kGoBangPoints = 19, kGoBangStep = 21, kGoBangFirstX = 22, kGoBangFirstY = 45;

// The 537 x 487 board: wood with the 19 x 19 grid through the points' centres; the points start
// 22 pixels in from the board's left (285 on the screen, the board at 263).
Canvas GoBangBoard() {
  Canvas c(537, 487, Rgb{206, 160, 96});
  c.Grain(0, 0, 537, 487, 10, 39);
  const int first = kGoBangStep / 2, last = first + kGoBangStep * (kGoBangPoints - 1);
  for (int i = 0; i < kGoBangPoints; ++i) {
    const int x = kGoBangFirstX + first + kGoBangStep * i;
    const int y = kGoBangFirstY + first + kGoBangStep * i;
    c.Line(x, kGoBangFirstY + first, x, kGoBangFirstY + last, 1, Rgb{60, 40, 20});
    c.Line(kGoBangFirstX + first, y, kGoBangFirstX + last, y, 1, Rgb{60, 40, 20});
  }
  c.FrameRect(kGoBangFirstX + first - 3, kGoBangFirstY + first - 3, last - first + 7,
              last - first + 7, 2, Rgb{60, 40, 20});
  return c;
}

Canvas GoBangSel() {
  Canvas c(24, 24);
  c.Ring(12, 12, 10, 10, 2, Rgb{230, 40, 40});
  return c;
}

// Colour 1 (black) in the left half, colour 2 (white) in the right.
Canvas GoBangStonesPicture() {
  Canvas c(40, 20);
  c.Ellipse(10, 10, 9, 9, Rgb{24, 24, 28});
  c.Ellipse(7, 7, 3, 3, Rgb{90, 90, 100});
  c.Ellipse(30, 10, 9, 9, Rgb{236, 236, 228});
  c.Ring(30, 10, 9, 9, 1, Rgb{120, 120, 110});
  return c;
}

Canvas StatusFrame() {
  Canvas c(82, 18);
  c.FrameRect(0, 0, 82, 18, 1, Rgb{212, 176, 80});
  return c;
}

// A face of the figure in the 65 x 64 portrait area, tinted by its kind.

}  // namespace

void AddGoBangBoardPictures(MrgWriter& boardArchive) {
  boardArchive.Add("BWBG2", EightBitEntryOf(GoBangBoard()));
  boardArchive.Add("BWSel", EightBitEntryOf(GoBangSel()));
  boardArchive.Add("BWChess", EightBitEntryOf(GoBangStonesPicture()));
}

void AddGoBangTablePictures(MrgWriter& wex, FontFace& face) {
  const struct {
    const char* name;
    const char* caption;
    bool simplified;
  } kButtons[] = {{"chess3s", "认输", true},
                  {"chess3", "认输", false},
                  {"chess2s", "求和", true},
                  {"chess2", "求和", false}};
  for (const auto& b : kButtons) {
    wex.Add(b.name, EightBitEntryOf(ButtonStrip(face, 86, 48, Caption(b.caption, b.simplified))));
  }
  wex.Add("F_status", EightBitEntryOf(StatusFrame()));
}
