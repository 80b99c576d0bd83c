/*
 * Draws animated light effects and the screens around them, then packs them into archives.
 * Animated pictures are tall canvases with their frames stacked downwards, so frame f starts at f
 * times the frame height. LightHue gives a light the same colour in its numbered strip and in its
 * preview part. Window pictures go into a menu writer owned by the caller, WriteLightArchives
 * builds and writes whole archives itself, and LightStageScenery only returns JPEG data, which the
 * map content stores in its scenery archive.
 */
#include "tools/make_content/light_pictures.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/arrow_games_pictures.h"
#include "tools/make_content/bees_duel_pictures.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/go_pictures.h"
#include "tools/make_content/gobang_pictures.h"
#include "tools/make_content/needle_ball_pictures.h"
#include "tools/make_content/odd_river_pictures.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"
#include "tools/make_content/picture_kit.h"

namespace {

using namespace palette;

constexpr int kLights = 144, kLightSize = 80, kLightFrames = 6;
constexpr int kPartSize = 350;
constexpr int kPreviewedLights = 8;  // the parts of lights 1-8 exist; others preview dark

// A bright hue of its own for each light.
Rgb LightHue(int light) {
  // 47 shares no factor with 360, so no two of the 144 lights get the same angle. Light 1 gives 47
  // degrees, h = 0.783 and x = 0.783, which falls in sector 0 and ends as the colour (255, 217,
  // 80).
  const double h = (light * 47 % 360) / 60.0;
  const double x = 1 - std::fabs(std::fmod(h, 2.0) - 1);
  const double rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
  const double* c = rgb[int(h) % 6];
  // The base of 80 keeps the hue bright, and 80 + 175 = 255 is the most a byte can hold, so a
  // larger sum would wrap.
  return Rgb{uint8_t(80 + 175 * c[0]), uint8_t(80 + 175 * c[1]), uint8_t(80 + 175 * c[2])};
}

// Light n: six 80 x 80 frames one under another, a pulsing flare of its hue on black, its
// number in the corner.
Canvas LightStrip(FontFace& face, int light) {
  Canvas c(kLightSize, kLightSize * kLightFrames, Rgb{4, 4, 8});
  const Rgb hue = LightHue(light);
  for (int f = 0; f < kLightFrames; ++f) {
    const double cx = kLightSize / 2.0, cy = kLightSize * f + kLightSize / 2.0;
    const double r = 12 + 4 * f;
    // Each smaller ellipse lies on top of the larger ones, so the faint layers add up towards a
    // bright centre.
    for (int ring = 6; ring >= 1; --ring) c.Ellipse(cx, cy, r * ring / 6, r * ring / 6, hue, 40);
    // A light has 4 to 8 rays, depending on its number: light 7 has 4 + 2 = 6. The term f * 0.3
    // turns them a little further in each frame.
    for (int ray = 0; ray < 4 + light % 5; ++ray) {
      const double a = ray * 6.283 / (4 + light % 5) + f * 0.3;
      c.Line(cx, cy, cx + std::cos(a) * (r + 10), cy + std::sin(a) * (r + 10), 1.5, hue);
    }
    char number[8];
    std::snprintf(number, sizeof number, "%d", light);
    c.Text(face, 12, 4, kLightSize * f + 14, number, kCream);
  }
  return c;
}

// Part of light n as the preview plays it: 350 x 350 frames, a wave of its hue sweeping left.
Canvas LightPart(int light) {
  // The canvas height follows the frame count, so both must change together.
  const int frames = light > 80 ? 12 : 6;
  Canvas c(kPartSize, kPartSize * frames);
  const Rgb hue = LightHue(light);
  for (int f = 0; f < frames; ++f) {
    // Over six frames the centre moves from x = 290 to x = 90 while the rings below grow.
    const double cx = kPartSize - 60.0 - 40 * f, cy = kPartSize * f + kPartSize / 2.0;
    for (int ring = 5; ring >= 1; --ring)
      c.Ellipse(cx, cy, 20.0 * ring + 6 * f, 14.0 * ring + 4 * f, hue, 36);
    c.Ring(cx, cy, 60 + 8 * f, 40 + 6 * f, 3, hue);
  }
  return c;
}

// The builder's screen: the four slots above, the two rows of eight cells below, the row
// counter at the right.
Canvas BuilderScreen() {
  Canvas c(800, 600);
  c.VerticalGradient(0, 0, 800, 600, Rgb{48, 36, 28}, Rgb{22, 16, 12});
  c.FillRect(0, 380, 800, 120, Rgb{92, 70, 44});
  c.FrameRect(0, 380, 800, 120, 2, kGold);
  for (int j = 0; j < 4; ++j) c.FrameRect(118 + 160 * j, 96, 84, 84, 2, kGold);
  // Cells 0-7 form the row at y = 202 and cells 8-15 the row at y = 286. The pitch equals the cell
  // size, so neighbours touch; the last column ends at 64 + 8 * 84 = 736, just left of the counter
  // at 742.
  for (int i = 0; i < 16; ++i)
    c.FrameRect(64 + 84 * (i % 8), i < 8 ? 202 : 286, 84, 84, 1, kGoldDark);
  PaintWell(c, 742, 258, 24, 54);
  c.FillRect(742, 258, 24, 54, kParchment);
  return c;
}

// The title in both settings: traditional on rows 0-59, simplified on rows 60-119.
Canvas BuilderTitle(FontFace& face) {
  Canvas c(294, 120);
  for (int half = 0; half < 2; ++half) {
    PaintPanel(c, 0, 60 * half, 294, 60, kInkLight, kInk);
    c.Text(face, 24, 147, 60 * half + 40, Caption("自创武功光影", half == 1), kGold, Align::kCentre,
           true);
  }
  return c;
}

// The health bars of the preview: the upper (rows 10-13) and lower (rows 16-19) bars from
// column 768 on.
Canvas PreviewBars() {
  Canvas c(840, 24);
  c.FillRect(768, 10, 70, 4, Rgb{60, 200, 90});
  c.FillRect(768, 16, 70, 4, Rgb{70, 120, 240});
  return c;
}

// One button of the light windows. The caption is stored in simplified characters; the traditional
// entry gets it through Caption(caption, false).
struct LightButton {
  const char* traditional;
  const char* simplified;  // nullptr: one picture
  int w, h;
  const char* caption;
};
constexpr LightButton kLightButtons[] = {
    {"cwugon17", "cwugon18", 90, 25, "试听音效"},
    {"cwugon13", "cwugon14", 90, 25, "预览光影"},
    {"cwugon19", "cwugon20", 50, 25, "关闭"},
    {"cwugon10", nullptr, 90, 25, "重新播放"},
};

Canvas RowArrow(bool up) {
  // The insets of 3 and 8 turn a 21 x 31 box into a 15 x 15 chevron. SymbolStrip supplies the box
  // and the ink, and `up` is captured by value.
  return SymbolStrip(21, 31, [up](Canvas& c, int x, int y, int w, int h, Rgb ink) {
    PaintChevron(c, x + 3, y + 8, w - 6, h - 16, ink, up);
  });
}

// The marker around a light cell: a gold frame 82 pixels square.
Canvas CellMarker() {
  Canvas c(82, 82);
  c.FrameRect(0, 0, 82, 82, 2, Rgb{255, 230, 120});
  return c;
}

Canvas DemoBar(FontFace& face) {
  Canvas c = PanelPicture(200, 70);
  PaintLabel(c, face, 14, 100, 22, "光影预览", Align::kCentre);
  return c;
}

Canvas SoundList() {
  Canvas c(184, 180);
  PaintLightWell(c, 0, 0, 184, 180);
  return c;
}

}  // namespace

void AddLightWindowPictures(MrgWriter& menu, FontFace& face) {
  for (const LightButton& b : kLightButtons) {
    menu.Add(b.traditional, CountedEntry(ButtonStrip(face, b.w, b.h, Caption(b.caption, false))));
    // A button with a null simplified name, such as cwugon10, gets the traditional picture alone.
    if (b.simplified) menu.Add(b.simplified, CountedEntry(ButtonStrip(face, b.w, b.h, b.caption)));
  }
  menu.Add("cwugon8", CountedEntry(RowArrow(true)));
  menu.Add("cwugon9", CountedEntry(RowArrow(false)));
  menu.Add("cwugon28", CountedEntry(CellMarker()));
  menu.Add("cwugon29", CountedEntry(SoundList()));
  menu.Add("cwugon5", CountedEntry(DemoBar(face)));
}

// Fills each archive in memory and writes it in one go, so an entry has to be added before its
// writer's Build call.
void WriteLightArchives(const OutputFolder& data, FontFace& face) {
  MrgWriter builder;
  builder.Add("cwugon", EightBitEntryOf(BuilderScreen()));
  builder.Add("cwtitle", EightBitEntryOf(BuilderTitle(face)));
  for (int light = 1; light <= kLights; ++light) {
    char name[8];
    // The precision sets a minimum of two digits, not a maximum: the names run L01, L10, L144.
    std::snprintf(name, sizeof name, "L%.2d", light);
    builder.Add(name, EightBitEntryOf(LightStrip(face, light)));
  }
  // These games' pictures share the archive with the lights, so they join the same writer instead
  // of writing a file of their own.
  AddGoBangBoardPictures(builder);
  AddJigsawPreviews(builder);
  AddGoBoardPictures(builder);
  AddOddRiverSheets(builder, face);
  AddBeesDuelSheets(builder);
  AddNeedleBallSheets4(builder, face);
  data.Write("pic\\VornGame4.mrg", builder.Build());
  MrgWriter parts;
  for (int light = 1; light <= kPreviewedLights; ++light) {
    char name[8];
    // Light 1 becomes "1001" and light 8 becomes "1008".
    std::snprintf(name, sizeof name, "1%.3d", light);
    parts.Add(name, EightBitEntryOf(LightPart(light)));
  }
  data.Write("pic\\KongFu6.mrg", parts.Build());
  data.Write("FightPic\\FightPic.mrg",
             MrgWriter().Add("chip2", EightBitEntryOf(PreviewBars())).Build());
}

std::string LightStageScenery() {
  Canvas c(1200, 600);
  // Sky and ground meet at row 330. The hills are centred at row 340, so they are drawn after both
  // gradients to overlap the horizon, and the grain comes last so that it also covers their feet.
  c.VerticalGradient(0, 0, 1200, 330, Rgb{92, 130, 176}, Rgb{196, 210, 222});
  c.VerticalGradient(0, 330, 1200, 270, Rgb{118, 136, 84}, Rgb{70, 88, 52});
  for (int hill = 0; hill < 6; ++hill)
    c.Ellipse(100 + 220 * hill, 340, 180, 70 + 10 * (hill % 3), Rgb{84, 104, 92}, 200);
  c.Grain(0, 330, 1200, 270, 10, 7);
  return JpegData(c, kJpegQuality);
}
