#include "tools/make_content/gobang_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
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

}  // namespace

void AddGoBangBoardPictures(MrgWriter& boardArchive) {
  boardArchive.Add("BWBG2", EightBitEntryOf(GoBangBoard()));
}
