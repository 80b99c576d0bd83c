#include "tools/make_content/advanced_skill_pictures.h"

#include <cmath>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr Rgb kScreenGreen{16, 58, 34}, kScreenLine{70, 170, 100}, kSweepGreen{150, 240, 160};
constexpr double kPi = 3.14159265358979;

// The radar's face: a dark green screen with range rings and cross hairs in a gold rim.
Canvas RadarFace() {
  Canvas c(101, 102);
  c.Ellipse(50.5, 51, 49, 49, kGoldDark);
  c.Ellipse(50.5, 51, 46, 46, kScreenGreen);
  for (const double r : {14.0, 28.0, 42.0}) c.Ring(50.5, 51, r, r, 1, kScreenLine);
  c.Line(50.5, 6, 50.5, 96, 1, kScreenLine);
  c.Line(5, 51, 96, 51, 1, kScreenLine);
  c.Ring(50.5, 51, 47.5, 47.5, 2, kGold);
  return c;
}

// Frame 0 the sweeping beam at the centre; frames 1..8 an arrow head pointing up, then clockwise.
Canvas DirectionStrip() {
  constexpr int kSide = 41;
  Canvas c(9 * kSide, kSide);
  c.Ellipse(20.5, 20.5, 6, 6, kSweepGreen);
  c.Line(20.5, 20.5, 36, 8, 2, kSweepGreen);
  for (int d = 1; d <= 8; ++d) {
    const double angle = (d - 1) * kPi / 4, cx = d * kSide + 20.5, cy = 20.5;
    const double dx = std::sin(angle), dy = -std::cos(angle);
    const double tipX = cx + 16 * dx, tipY = cy + 16 * dy;
    const double baseX = cx - 6 * dx, baseY = cy - 6 * dy;
    c.Line(baseX, baseY, tipX, tipY, 4, kGold);
    c.Line(tipX, tipY, tipX - 9 * dx - 7 * dy, tipY - 9 * dy + 7 * dx, 4, kGold);
    c.Line(tipX, tipY, tipX - 9 * dx + 7 * dy, tipY - 9 * dy - 7 * dx, 4, kGold);
  }
  return c;
}

// Six 93 x 94 frames of a blip at the screen's centre, swelling and fading.
Canvas BlipStrip(Rgb colour) {
  Canvas c(6 * 93, 94);
  for (int f = 0; f < 6; ++f) {
    const double cx = f * 93 + 46.5, cy = 47;
    c.Ellipse(cx, cy, 5, 5, colour);
    const double r = 9 + 6 * f;
    c.Ring(cx, cy, r, r, 3, Mix(colour, kScreenGreen, 40 * f));
  }
  return c;
}

// A greyed 40 x 20 button that stands for one the rules forbid.
Canvas LockedButton(FontFace& face, const char* caption) {
  Canvas c(40, 20);
  const StripColours& grey = kStripColours[2];
  c.Bevel(0, 0, 40, 20, grey.top, grey.bottom);
  c.Text(face, 13, 20, 15, caption, grey.ink, Align::kCentre);
  return c;
}

void AddBothTexts(MrgWriter& menu, FontFace& face, const std::string& name,
                  const std::string& simplifiedName, int w, int h, const char* caption) {
  menu.Add(name, CountedEntry(ButtonStrip(face, w, h, Caption(caption, false))));
  menu.Add(simplifiedName, CountedEntry(ButtonStrip(face, w, h, caption)));
}

// The stove: a bronze cauldron over its fire on a parchment plate that reaches the level frame.
Canvas StovePicture() {
  Canvas c(236, 172);
  PaintLightWell(c, 0, 0, 236, 172);
  c.Ellipse(118, 150, 60, 14, Rgb{120, 40, 20});
  for (int i = 0; i < 5; ++i) c.Ellipse(88 + 15 * i, 140, 7, 16, Rgb{230, 120, 40});
  c.Ellipse(118, 95, 62, 46, kBrown);
  c.Ellipse(118, 90, 56, 40, Rgb{150, 100, 50});
  c.Ellipse(118, 56, 66, 10, kGoldDark);
  c.Ellipse(118, 56, 58, 7, Rgb{40, 30, 20});
  c.Line(60, 84, 40, 64, 5, kBrown);
  c.Line(176, 84, 196, 64, 5, kBrown);
  return c;
}

// The level frame: a parchment plate under the level bar and the label that slides below it.
Canvas LevelFrame() {
  Canvas c(236, 66);
  PaintLightWell(c, 0, 0, 236, 66);
  c.FillRect(5, 5, 232 - 6, 28, Rgb{96, 80, 60});
  return c;
}

Canvas BarFill(int w, Rgb top, Rgb bottom) {
  Canvas c(w, 26);
  c.VerticalGradient(0, 3, w, 20, top, bottom);
  return c;
}

// The empty progress bar (0..230) and its end cap (292..302).
Canvas EmptyBar() {
  Canvas c(302, 26);
  c.FillRect(0, 0, 230, 26, kGoldDark);
  c.FillRect(2, 2, 226, 22, Rgb{36, 30, 24});
  c.FillRect(292, 0, 10, 26, kGoldDark);
  return c;
}

// The help page: a panel whose parchment holds the title and the three paragraphs.
Canvas HelpPage() {
  Canvas c(317, 449);
  PaintPanel(c, 0, 0, 317, 449, kInkLight, kInk);
  PaintLightWell(c, 22, 14, 273, 362);
  return c;
}

// The refining window: a panel with its title, a parchment band under the three slots and the
// hearth where the fire burns.
Canvas RefiningBody(FontFace& face) {
  Canvas c(516, 326);
  PaintPanel(c, 0, 0, 516, 326, kInkLight, kInk);
  PaintLabel(c, face, 18, 368, 30, "晶炼", Align::kCentre);
  PaintLightWell(c, 270, 100, 216, 100);
  c.Text(face, 13, 303, 124, "日晶石", kBrown, Align::kCentre);
  c.Text(face, 13, 376, 124, "月晶石", kBrown, Align::kCentre);
  c.Text(face, 13, 451, 124, "辅料", kBrown, Align::kCentre);
  return c;
}

// Ten 120 x 92 flame frames, one below the other.
Canvas FireStrip() {
  Canvas c(120, 10 * 92);
  for (int f = 0; f < 10; ++f) {
    const int top = 92 * f;
    for (int k = 0; k < 5; ++k) {
      const double sway = 4 * std::sin((f + k) * kPi / 5);
      const double h = 26 + 10 * std::fabs(std::sin((f * 2 + k) * kPi / 7));
      const double cx = 24 + 18 * k + sway, cy = top + 88 - h / 2;
      c.Ellipse(cx, cy, 9, h / 2, Rgb{220, 90, 30});
      c.Ellipse(cx, cy + h / 6, 5, h / 3, Rgb{250, 210, 90});
    }
  }
  return c;
}

// Fourteen 320 x 240 smoke frames, one below the other: grey puffs rising and spreading.
Canvas SmokeStrip() {
  Canvas c(320, 14 * 240);
  for (int s = 0; s < 14; ++s) {
    const int top = 240 * s;
    for (int k = 0; k < 6; ++k) {
      const double rise = std::fmod(s * 12.0 + k * 36.0, 200.0);
      const double r = 14 + rise / 8;
      c.Ellipse(160 + 30 * std::sin(k + s * 0.4), top + 226 - rise, r, r * 0.8,
                Mix(Rgb{200, 200, 205}, Rgb{120, 120, 128}, int(rise)), 200);
    }
  }
  return c;
}

}  // namespace

void AddAdvancedSkillPictures(MrgWriter& menu, FontFace& face) {
  menu.Add("radar", CountedEntry(RadarFace()));
  menu.Add("radar01", CountedEntry(DirectionStrip()));
  menu.Add("radarR", CountedEntry(BlipStrip(Rgb{240, 60, 50})));
  menu.Add("radarY", CountedEntry(BlipStrip(Rgb{250, 220, 60})));
  menu.Add("radarG", CountedEntry(BlipStrip(Rgb{80, 230, 90})));
  menu.Add("UnApp", CountedEntry(LockedButton(face, "申请")));
  menu.Add("UnCan", CountedEntry(LockedButton(face, "放弃")));
  AddBothTexts(menu, face, "AppRes", "AppRes_s", 40, 20, "申请");
  AddBothTexts(menu, face, "CanSer", "CanSer_s", 40, 20, "放弃");
  AddBothTexts(menu, face, "home03", "home03s", 48, 20, "授权");

  menu.Add("gstove", CountedEntry(StovePicture()));
  menu.Add("gstove1", CountedEntry(LevelFrame()));
  menu.Add("gstove2", CountedEntry(BarFill(230, Rgb{120, 220, 160}, kJade)));
  menu.Add("life05", CountedEntry(EmptyBar()));
  menu.Add("life06", CountedEntry(BarFill(220, Rgb{250, 170, 80}, kCinnabar)));
  AddBothTexts(menu, face, "gstove4", "gstove4s", 90, 40, "炼制");
  menu.Add("lote04", CountedEntry(HelpPage()));

  menu.Add("MDan1", CountedEntry(RefiningBody(face)));
  AddBothTexts(menu, face, "MDanB", "MDanB_s", 112, 36, "开始晶炼");
}

std::string RefiningAnimationArchive() {
  MrgWriter archive;
  archive.Add("DanFire", EightBitEntryOf(FireStrip()));
  archive.Add("DanSmoke", EightBitEntryOf(SmokeStrip()));
  return archive.Build();
}
