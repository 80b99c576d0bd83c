/*
 * Paints the backdrop, slider and head strip of a list window at fixed pixel sizes and adds each
 * to the archive writer it is handed, without touching the disk.
 */
#include "tools/make_content/king_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

// The window body with the list's sunk well under the column heads and the slider's track.
Canvas KingBackground() {
  Canvas c = PanelPicture(500, 450);
  PaintWell(c, 24, 72, 420, 304);
  // The track is 12 wide and the slider 15, so a centred slider overhangs it; 326 - 27 leaves 299
  // pixels of travel.
  PaintWell(c, 455, 44, 12, 326);
  return c;
}

Canvas KingHeadStrip() {
  Canvas c(420, 32);
  c.VerticalGradient(0, 0, 420, 32, palette::kJade, palette::kBrown);
  c.FrameRect(0, 0, 420, 32, 1, palette::kGoldDark);
  return c;
}

Canvas KingSlider() {
  Canvas c(15, 27);
  c.VerticalGradient(0, 0, 15, 27, palette::kGoldDark, palette::kBrown);
  c.Bevel(0, 0, 15, 27, palette::kCream, palette::kBrown);
  return c;
}

}  // namespace

void AddKingPictures(MrgWriter& menu) {
  menu.Add("cser_1", CountedEntry(KingBackground()));
  menu.Add("cser_2", CountedEntry(KingSlider()));
  menu.Add("cser_3", CountedEntry(KingHeadStrip()));
}
