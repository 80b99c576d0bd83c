/*
 * Writes the glow's show script, the pictures it plays and a countdown strip, then fills the other
 * numbered archives with empty ones. The script refers to its pictures by entry name, so "901" to
 * "903" in GlowShow must match the names under which WriteSkillShows stores the canvases. The side
 * lengths are shared constants for the same reason: each canvas and its item in the script must
 * agree in size.
 */
#include "tools/make_content/skill_shows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/show_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kRingSide = 64, kRaySide = 80;
constexpr int16_t kFlareFrameTime = 140;  // 120 ms for each of the two flaring pages

Canvas Glow() {
  Canvas canvas(kGlowSide, kGlowSide);
  const double c = kGlowSide / 2.0;
  // Painted from the largest disc to the smallest, with radii 19, 12 and 6.5, since each covers
  // the middle of the one before. The white disc is 1.5 pixels wider than kGlowCoreRadius, so the
  // promised core is white right up to its edge.
  canvas.Ellipse(c, c, c - 1, c - 1, Rgb{90, 40, 0});
  canvas.Ellipse(c, c, c / 2 + 2, c / 2 + 2, Rgb{255, 150, 30});
  canvas.Ellipse(c, c, kGlowCoreRadius + 1.5, kGlowCoreRadius + 1.5, Rgb{255, 255, 255});
  return canvas;
}

Canvas Ring() {
  Canvas canvas(kRingSide, kRingSide);
  const double c = kRingSide / 2.0;
  // Both rings have radius 26; the narrow bright one must come second to leave a darker edge on
  // either side.
  canvas.Ring(c, c, c - 6, c - 6, 5, Rgb{255, 110, 20});
  canvas.Ring(c, c, c - 6, c - 6, 2, Rgb{255, 220, 120});
  return canvas;
}

Canvas Rays() {
  Canvas canvas(kRaySide, kRaySide);
  const double c = kRaySide / 2.0;
  for (int ray = 0; ray < 12; ++ray) {
    // Twelve rays stand 30 degrees apart and run from 14 to 38 pixels from the middle, which keeps
    // the centre free for the glow.
    const double a = ray * 3.14159265 / 6;
    canvas.Line(c + 14 * std::cos(a), c + 14 * std::sin(a), c + (c - 2) * std::cos(a),
                c + (c - 2) * std::sin(a), 2, Rgb{255, 190, 60});
  }
  return canvas;
}

// The countdown over a player: its frames stacked downwards, a flat colour each.
Canvas Countdown() {
  Canvas canvas(kCountdownWidth, kCountdownHeight * kCountdownFrames);
  // Red rises from 40 to 235 over the 14 frames; from a seventeenth frame at the latest it would
  // wrap.
  for (int frame = 0; frame < kCountdownFrames; ++frame)
    canvas.FillRect(0, frame * kCountdownHeight, kCountdownWidth, kCountdownHeight,
                    Rgb{uint8_t(40 + 15 * frame), 160, 255});
  return canvas;
}

ShowPictureSpec Item(const char* name, int side) {
  ShowPictureSpec item;
  item.name = name;
  item.right = item.bottom = side;
  return item;
}

// Kind 0: the glow alone as the lead-in, then with the ring and with the rays; the last page
// only closes the loop and is never shown. No sound is named.
ShowScriptSpec GlowShow() {
  ShowScriptSpec show;
  show.kind = 0;
  show.leadInLast = 0;
  show.frameTime = kFlareFrameTime;
  const ShowPictureSpec glow = Item("901", kGlowSide);
  show.pages = {ShowPageSpec{{glow}, {}}, ShowPageSpec{{glow, Item("902", kRingSide)}, {}},
                ShowPageSpec{{glow, Item("903", kRaySide)}, {}}, ShowPageSpec{}};
  return show;
}

std::string Numbered(const char* prefix, int number, const char* suffix) {
  char name[32];
  // Number 1 is left out of the name, as in "dat\KKF.dat", while 2 gives "dat\KKF2.dat".
  if (number == 1) {
    std::snprintf(name, sizeof name, "%s%s", prefix, suffix);
  } else {
    std::snprintf(name, sizeof name, "%s%d%s", prefix, number, suffix);
  }
  return name;
}

}  // namespace

void WriteSkillShows(const OutputFolder& data) {
  data.Write("dat\\KKF.dat", MrgWriter().Add("900001", ShowScriptBytes(GlowShow())).Build());
  data.Write("pic\\KongFu.mrg", MrgWriter()
                                    .Add("901", EightBitEntryOf(Glow()))
                                    .Add("902", EightBitEntryOf(Ring()))
                                    .Add("903", EightBitEntryOf(Rays()))
                                    .Add("014", EightBitEntryOf(Countdown()))
                                    .Build());
  // An archive without entries, built once and written under each of the remaining names.
  const std::string empty = MrgWriter().Build();
  for (int n = 2; n <= 10; ++n) data.Write(Numbered("dat\\KKF", n, ".dat"), empty);
  // Archive 6 holds the light parts of the self-created arts (light_pictures.cpp).
  for (int n = 2; n <= 9; ++n)
    if (n != 6) data.Write(Numbered("pic\\KongFu", n, ".mrg"), empty);
}
