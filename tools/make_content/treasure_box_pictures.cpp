/*
 * Paints the pictures of a window laid out in 120-pixel cells and adds them to the caller's
 * archive. The small painters each return a canvas, which AddTreasureBoxPictures encodes as a
 * counted entry under a fixed name. Only the button strips need the font.
 */
#include "tools/make_content/treasure_box_pictures.h"

#include <cstdio>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// 720 x 600 is 6 x 5 cells, so a ring one cell thick leaves a centre of 480 x 360.
constexpr int kBoxWindowWidth = 720, kBoxWindowHeight = 600, kBoxCell = 120;

// The window body behind the ring, in its mode's colours.
Canvas BoxBackground(Rgb top, Rgb bottom) {
  Canvas c(kBoxWindowWidth, kBoxWindowHeight);
  c.VerticalGradient(0, 0, kBoxWindowWidth, kBoxWindowHeight, top, bottom);
  return c;
}

// Open over the ring and the centre: a gold frame round the centre's field.
Canvas BoxOverlay() {
  Canvas c(kBoxWindowWidth, kBoxWindowHeight);
  c.FrameRect(kBoxCell, kBoxCell, kBoxWindowWidth - 2 * kBoxCell, kBoxWindowHeight - 2 * kBoxCell,
              3, palette::kGold);
  return c;
}

Canvas BoxRunner() {
  Canvas c(kBoxCell, kBoxCell);
  c.FrameRect(0, 0, kBoxCell, kBoxCell, 5, palette::kCinnabar);
  return c;
}

}  // namespace

void AddTreasureBoxPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("m10_001", CountedEntry(BoxBackground(palette::kInkLight, palette::kInk)));
  menu.Add("m10_017", CountedEntry(BoxBackground(palette::kBrown, palette::kInk)));
  menu.Add("m10_002", CountedEntry(BoxOverlay()));
  menu.Add("m10_015", CountedEntry(BoxRunner()));
  const char* captions[] = {"开启", "钥匙开启", "再玩一次", "加码", "继续", "自动开启"};
  for (int b = 0; b < 6; ++b) {
    for (const bool simplified : {false, true}) {
      char name[16];
      // Traditional strips take numbers 3 to 8 and simplified ones 9 to 14, so caption 2 is
      // m10_005 and m10_011; a seventh caption would run into m10_009 and m10_015.
      std::snprintf(name, sizeof name, "m10_%03d", (simplified ? 9 : 3) + b);
      menu.Add(name, CountedEntry(ButtonStrip(face, 108, 34, Caption(captions[b], simplified))));
    }
  }
}
