#include "tools/make_content/status_icon_pictures.h"

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kIconSide = 64, kIconFrames = 3;

struct StatusIcon {
  const char* name;
  Rgb colour;
};

// A round badge that swells a little from frame to frame, so the animation shows.
Canvas IconStrip(Rgb colour) {
  Canvas strip(kIconSide * kIconFrames, kIconSide);
  for (int f = 0; f < kIconFrames; ++f) {
    const double cx = kIconSide * f + kIconSide / 2.0, cy = kIconSide / 2.0;
    const double r = 22 + 4 * f;
    strip.Ellipse(cx, cy, r + 3, r + 3, Rgb{250, 250, 250});
    strip.Ellipse(cx, cy, r, r, colour);
  }
  return strip;
}

}  // namespace

void AddStatusIconPictures(MrgWriter& menu) {
  // The icons of the busy kinds 3 to 6 (a busy child's states 1 to 4 show them too).
  const StatusIcon icons[] = {{"anm001", {230, 60, 40}},
                              {"anm014", {60, 170, 60}},
                              {"anm008", {50, 110, 230}},
                              {"anm012", {230, 180, 30}}};
  for (const StatusIcon& icon : icons) menu.Add(icon.name, CountedEntry(IconStrip(icon.colour)));
}
