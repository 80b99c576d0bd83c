#include "tools/make_content/go_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kGoWood{206, 160, 92}, kGoWoodDark{168, 120, 60}, kGoGrid{52, 34, 18};
constexpr Rgb kGoBlackStone{24, 24, 28}, kGoWhiteStone{236, 236, 228};

// The board as drawn at (263, 0): the 19 x 19 lines through the point centres (the points lie
// 21 pixels apart from (32.5, 55.5)), the side column at the right for the panels.
Canvas GoBoard() {
  Canvas c(537, 487, Rgb{30, 22, 16});
  c.VerticalGradient(10, 33, 424, 424, kGoWood, kGoWoodDark);
  c.Grain(10, 33, 424, 424, 10, 36);
  c.FrameRect(10, 33, 424, 424, 2, kBrown);
  for (int i = 0; i < 19; ++i) {
    const double at = 21 * i;
    c.Line(32.5, 55.5 + at, 32.5 + 21 * 18, 55.5 + at, 1, kGoGrid);
    c.Line(32.5 + at, 55.5, 32.5 + at, 55.5 + 21 * 18, 1, kGoGrid);
  }
  for (int sx : {3, 9, 15})
    for (int sy : {3, 9, 15}) c.Ellipse(32.5 + 21 * sx, 55.5 + 21 * sy, 3, 3, kGoGrid);
  c.VerticalGradient(440, 0, 97, 487, kInkLight, kInk);
  c.FrameRect(440, 0, 97, 487, 2, kGoldDark);
  return c;
}

// The two 20 x 20 stones side by side: colour 1 (black) left, colour 2 (white) right.
Canvas GoStones() {
  Canvas c(40, 20);
  c.Ellipse(9.5, 9.5, 9, 9, kGoBlackStone);
  c.Ellipse(7, 6.5, 3, 2, Rgb{90, 90, 100});
  c.Ellipse(29.5, 9.5, 9, 9, Rgb{150, 150, 144});
  c.Ellipse(29.5, 9.5, 8, 8, kGoWhiteStone);
  return c;
}

Canvas GoMarker() {
  Canvas c(24, 24);
  c.FrameRect(1, 1, 22, 22, 2, kCinnabar);
  return c;
}

// A frame around the panel's name line, transparent inside.
Canvas GoStatusFrame() {
  Canvas c(84, 96);
  c.FrameRect(0, 0, 84, 96, 1, kGold);
  c.FrameRect(0, 0, 84, 20, 1, kGoldDark);
  return c;
}

struct GoButtonPicture {
  const char* name;
  const char* caption;
};
constexpr GoButtonPicture kGoButtonPictures[] = {
    {"chess3", "认输"}, {"chess2", "求和"}, {"BWHand", "放弃"}, {"BWStop", "中止"}};

}  // namespace

void AddGoBoardPictures(MrgWriter& vornGame4) {
  vornGame4.Add("BWBG1", EightBitEntryOf(GoBoard()));
  vornGame4.Add("BWSel", EightBitEntryOf(GoMarker()));
  vornGame4.Add("BWChess", EightBitEntryOf(GoStones()));
}

void AddGoTablePictures(MrgWriter& wex, FontFace& face) {
  wex.Add("F_status", EightBitEntryOf(GoStatusFrame()));
  for (const GoButtonPicture& b : kGoButtonPictures) {
    wex.Add(b.name, EightBitEntryOf(ButtonStrip(face, 86, 48, Caption(b.caption, false))));
    wex.Add(std::string(b.name) + "s", EightBitEntryOf(ButtonStrip(face, 86, 48, b.caption)));
  }
}
