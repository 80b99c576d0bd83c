#include "tools/make_content/teaching_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

// The window is 750 x 408; the client places its controls and texts at these points of it.
constexpr int kWindowW = 750, kWindowH = 408;
// The school plate at (76, 65), its caption where the simplified one covers it at (83, 70), and
// the slot at (140, 75) where the client writes the school's name.
constexpr int kPlateW = 170, kPlateH = 40, kPlateCaptionX = 7, kPlateCaptionY = 5;
constexpr int kPlateCaptionW = 52, kPlateCaptionH = 30, kPlateSlotX = 64;
// The introduction's frame at (300, 65): the memo writes at (312, 77), 260 x 108.
constexpr int kMemoFrameW = 284, kMemoFrameH = 132;
// A list's frame at (55, 160) or (383, 160): the heading row at y 170, the rows from y 201,
// the scroll bar at x 329 (274 into the frame) down to y 362.
constexpr int kListFrameW = 305, kListFrameH = 206, kTabW = 88, kTabH = 20;

Canvas Body(FontFace& face) {
  Canvas c(kWindowW, kWindowH);
  PaintPanel(c, 24, 22, 702, 362, kInkLight, kInk);
  PaintLabel(c, face, 22, 60, 52, "武功传授");
  return c;
}

// The plate's caption on its own face, so that the simplified one can cover the other.
void PlateCaption(Canvas& c, FontFace& face, int x, int y, bool simplified) {
  c.Bevel(x, y, kPlateCaptionW, kPlateCaptionH, kStripColours[0].top, kStripColours[0].bottom);
  c.Text(face, 18, x + kPlateCaptionW / 2, y + 22, Caption("门派", simplified), kCream,
         Align::kCentre);
}

Canvas Plate(FontFace& face) {
  Canvas c(kPlateW, kPlateH);
  c.Bevel(0, 0, kPlateW, kPlateH, kGoldDark, kBrown);
  PlateCaption(c, face, kPlateCaptionX, kPlateCaptionY, false);
  // The client writes the name in colour 0, which lets this show through its strokes.
  PaintLightWell(c, kPlateSlotX - 2, 8, kPlateW - kPlateSlotX - 4, 24);
  return c;
}

Canvas SimplifiedPlateCaption(FontFace& face) {
  Canvas c(kPlateCaptionW, kPlateCaptionH);
  PlateCaption(c, face, 0, 0, true);
  return c;
}

Canvas MemoFrame() {
  Canvas c(kMemoFrameW, kMemoFrameH);
  c.Bevel(0, 0, kMemoFrameW, kMemoFrameH, kGoldDark, kBrown);
  PaintLightWell(c, 8, 8, kMemoFrameW - 16, kMemoFrameH - 16);
  return c;
}

// The well of the rows, the scroll bar's gutter beside it. The rows' texts are colour 0, through
// which the dark well shows on the rows' white and yellow.
Canvas ListFrame() {
  Canvas c(kListFrameW, kListFrameH);
  c.Bevel(0, 0, kListFrameW, kListFrameH, kGoldDark, kBrown);
  PaintWell(c, 5, 36, 268, kListFrameH - 44);
  PaintWell(c, 276, 6, 24, kListFrameH - 12);
  return c;
}

// Frame 0 the tab at rest, frame 1 the current tab.
Canvas TabStrip(FontFace& face, const char* caption) {
  Canvas strip(2 * kTabW, kTabH);
  for (int state = 0; state < 2; ++state) {
    const StripColours& colours = kStripColours[state == 1 ? 0 : 2];
    strip.Bevel(kTabW * state, 0, kTabW, kTabH, colours.top, colours.bottom);
    strip.Text(face, 16, kTabW * state + kTabW / 2, 16, caption, state == 1 ? kGold : colours.ink,
               Align::kCentre);
  }
  return strip;
}

}  // namespace

void AddTeachingPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("teach01", CountedEntry(Body(face)));
  menu.Add("teach02", CountedEntry(Plate(face)));
  menu.Add("teach02s", CountedEntry(SimplifiedPlateCaption(face)));
  menu.Add("teach04", CountedEntry(MemoFrame()));
  menu.Add("teach07", CountedEntry(ListFrame()));
  menu.Add("teach08", CountedEntry(TabStrip(face, "基本武功")));
  menu.Add("teach03", CountedEntry(TabStrip(face, "一般武功")));
}
