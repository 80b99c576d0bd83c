#include "tools/make_content/child_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The menu draws the bar's left 150 columns and its last 23 as the right end.
constexpr int kBarWidth = 323, kBarHeight = 40;
constexpr int kButtonWidth = 93, kButtonHeight = 42;

Canvas TitleBar() {
  Canvas c(kBarWidth, kBarHeight);
  c.Bevel(0, 4, kBarWidth, kBarHeight - 8, kCinnabar, kBrown);
  c.FrameRect(0, 4, kBarWidth, kBarHeight - 8, 1, kGold);
  c.FrameRect(kBarWidth - 23, 4, 23, kBarHeight - 8, 2, kGoldDark);
  return c;
}

// Two frames side by side: the button at rest and under the mouse.
Canvas CommandButtons() {
  Canvas c(2 * kButtonWidth, kButtonHeight);
  for (int frame = 0; frame < 2; ++frame) {
    const StripColours& colours = kStripColours[frame];
    c.Bevel(frame * kButtonWidth, 0, kButtonWidth, kButtonHeight, colours.top, colours.bottom);
    c.FrameRect(frame * kButtonWidth, 0, kButtonWidth, kButtonHeight, 1,
                frame == 0 ? kGoldDark : kGold);
  }
  return c;
}

}  // namespace

void AddChildPictures(MrgWriter& menu) {
  menu.Add("Life01", CountedEntry(TitleBar()));
  menu.Add("Child01", CountedEntry(CommandButtons()));
}
