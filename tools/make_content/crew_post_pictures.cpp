/*
 * Paints three pictures of the crew windows and adds them to the menu archive under fixed entry
 * names. Two are bare panels; the third is a strip filled cell by cell before it is encoded.
 */
#include "tools/make_content/crew_post_pictures.h"

#include <cmath>
#include <numbers>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

constexpr int kSailCellW = 22, kSailCellH = 23, kSailFrames = 16, kSailsPerRow = 8;

// Frame f (1..16) shows the yard turned to heading f: 22.5 degrees a frame, the first one
// pointing east, turning counter-clockwise as the headings' start angles do.
void PaintSailCell(Canvas& strip, int frame) {
  // The first eight frames fill the upper row and the rest the lower: frame 9 lands at (0, 23).
  const int x = (frame - 1) % kSailsPerRow * kSailCellW, y = (frame - 1) / kSailsPerRow * kSailCellH;
  const double cx = x + kSailCellW / 2.0, cy = y + kSailCellH / 2.0;
  const double angle = (frame - 1) * std::numbers::pi / 8;
  // The sine is negated because y grows downwards: frame 5 has angle pi/2, so the red tip sits 8
  // pixels above the centre.
  const double dx = std::cos(angle) * 8, dy = -std::sin(angle) * 8;
  strip.Ellipse(cx, cy, 10, 10, palette::kInkLight);
  strip.Line(cx - dx, cy - dy, cx + dx, cy + dy, 3, palette::kParchment);
  strip.Ellipse(cx + dx, cy + dy, 2, 2, palette::kCinnabar);
  strip.Ellipse(cx, cy, 2, 2, palette::kGold);
}

}  // namespace

void AddCrewPostPictures(MrgWriter& menu) {
  menu.Add("seaf07", CountedEntry(PanelPicture(330, 489)));
  menu.Add("seaf55", CountedEntry(PanelPicture(435, 130)));
  Canvas sails(kSailsPerRow * kSailCellW, 2 * kSailCellH);
  for (int frame = 1; frame <= kSailFrames; ++frame) PaintSailCell(sails, frame);
  menu.Add("seaf56", CountedEntry(sails));
}
