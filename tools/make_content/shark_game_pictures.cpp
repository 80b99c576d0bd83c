/*
 * Paints the shark games' sprites on canvases, encodes them as eight-bit entries and adds them to
 * the archive. An animation is one wide canvas with its frames side by side, so a painter offsets
 * x by the frame width times the frame number. One shark painter serves the swimming, jumping and
 * feeding strips, and the colour table yields both a swimming and a jumping strip per row.
 */
#include "tools/make_content/shark_game_pictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr Rgb kSeaDeep{20, 60, 120}, kSeaLight{60, 130, 190}, kSand{200, 180, 120};
constexpr Rgb kFrameWood{120, 80, 40}, kFrameGold{220, 180, 80};
constexpr Rgb kGameSharkBelly{230, 230, 230}, kSharkEye{250, 250, 250};
constexpr Rgb kBombBody{40, 40, 44}, kBombFuse{250, 160, 40};

// The sharks by colour 1..4 and their body colours.
constexpr struct {
  const char* name;
  Rgb body;
} kSharkColours[] = {{"A_S_Black", {50, 50, 60}},
                     {"A_S_Blue", {40, 90, 200}},
                     {"A_S_Green", {40, 150, 70}},
                     {"A_S_Red", {190, 40, 40}}};

std::string SharkGameSprite(const Canvas& canvas) {
  return EightBitEntryOf(canvas);
}

// The frame over the 630 x 470 game: a border and an open middle.
Canvas SharkFrame() {
  Canvas c(630, 470);
  c.FillRect(0, 0, 630, 12, kFrameWood);
  c.FillRect(0, 458, 630, 12, kFrameWood);
  c.FillRect(0, 0, 12, 470, kFrameWood);
  c.FillRect(618, 0, 12, 470, kFrameWood);
  // Drawn after the wood so that the gold line covers the border's inner two pixels.
  c.FrameRect(10, 10, 610, 450, 2, kFrameGold);
  return c;
}

// The sea in frames of 630 x 470 side by side, the waves a little shifted in each frame.
Canvas SeaStrip(int frames, Rgb top, Rgb bottom, bool sandBed) {
  Canvas c(630 * frames, 470);
  for (int f = 0; f < frames; ++f) {
    const int x0 = 630 * f;
    c.VerticalGradient(x0, 0, 630, 470, top, bottom);
    for (int row = 0; row < 9; ++row) {
      // The waves sink 3 pixels per frame. The lowest row of the third frame starts at 30 + 384 +
      // 6 = 420 and ends at 424, still above the sand at 430.
      const double y = 30 + row * 48 + 3 * f;
      for (int k = 0; k < 10; ++k) {
        // Odd rows shift by half the 62 pixel spacing, so the strokes of neighbouring rows are
        // staggered.
        const double x = x0 + 20 + k * 62 + (row % 2) * 31;
        c.Line(x, y, x + 22, y + 4, 2, Mix(top, Rgb{255, 255, 255}, 90));
      }
    }
    if (sandBed) c.FillRect(x0, 430, 630, 40, kSand);
  }
  return c;
}

// One shark seen from the side, heading left, its tail beating with the frame.
void PaintShark(Canvas& c, int x0, int w, int h, Rgb body, int frame, bool mouthOpen) {
  // Body parts are fractions of w and h, which lets one painter fill cells of 123 x 50 and 116 x
  // 60. The swing moves both tail tips together, by at most 9 pixels at a height of 50.
  const double cy = h / 2.0, swing = std::sin(frame * 0.8) * h * 0.18;
  c.Ellipse(x0 + w * 0.45, cy, w * 0.36, h * 0.28, body);
  c.Ellipse(x0 + w * 0.45, cy + h * 0.1, w * 0.3, h * 0.12, kGameSharkBelly);
  c.Line(x0 + w * 0.78, cy, x0 + w * 0.96, cy - h * 0.3 + swing, 5, body);
  c.Line(x0 + w * 0.78, cy, x0 + w * 0.96, cy + h * 0.3 + swing, 5, body);
  c.Line(x0 + w * 0.42, cy - h * 0.25, x0 + w * 0.5, cy - h * 0.45, 4, body);
  c.Ellipse(x0 + w * 0.2, cy - h * 0.06, 2.5, 2.5, kSharkEye);
  if (mouthOpen) c.Ellipse(x0 + w * 0.12, cy + h * 0.08, w * 0.06, h * 0.06, Rgb{120, 20, 20});
}

Canvas SharkStrip(Rgb body) {
  Canvas c(123 * 8, 50);
  for (int f = 0; f < 8; ++f) PaintShark(c, 123 * f, 123, 50, body, f, false);
  return c;
}

// The jump: 16 frames of 160 x 120, the shark rising out of the water and falling back.
Canvas SharkJump(Rgb body) {
  Canvas c(160 * 16, 120);
  for (int f = 0; f < 16; ++f) {
    // Dividing by 15, the last frame's number, brings the shark back to lift 0 in that frame. The
    // peak is 34 in frames 7 and 8, which puts the picture's top at y 1, still inside the canvas.
    const int lift = int(std::sin(f * std::numbers::pi / 15) * 35);
    // PaintShark takes no y offset, so the shark is painted on a canvas of its own and pasted at
    // the height wanted.
    Canvas shark(123, 50);
    PaintShark(shark, 0, 123, 50, body, f, false);
    c.Paste(shark, 160 * f + 18, 35 - lift, true);
    c.Ring(160 * f + 80, 100, 50 - f, 8, 2, kSeaLight);
  }
  return c;
}

// The feeding game's shark, seen from above the sea bed, 8 frames of 116 x 136.
Canvas FeedingShark() {
  Canvas c(116 * 8, 136);
  for (int f = 0; f < 8; ++f) {
    Canvas shark(116, 60);
    // The mouth is open in frames 2 and 3 only; the body is the blue of the second colour row.
    PaintShark(shark, 0, 116, 60, kSharkColours[1].body, f, f == 2 || f == 3);
    c.Paste(shark, 116 * f, 10, true);
  }
  return c;
}

Canvas Bomb(int w, int h) {
  Canvas c(w, h);
  // The body sits low to leave room for the fuse: at 28 x 25 it spans y 5 to 24.
  c.Ellipse(w / 2.0, h / 2.0 + 2, w / 2.0 - 2, h / 2.0 - 3, kBombBody);
  c.Line(w / 2.0, 3, w / 2.0 + 5, 0.5, 2, kBombFuse);
  return c;
}

Canvas Leg() {
  Canvas c(43, 95);
  c.Ellipse(21.5, 35, 18, 32, Rgb{180, 100, 50});
  c.Line(21.5, 60, 21.5, 92, 7, Rgb{240, 230, 210});
  return c;
}

Canvas Fish() {
  Canvas c(26, 73);
  c.Ellipse(13, 30, 11, 28, Rgb{210, 210, 90});
  c.Line(13, 56, 5, 71, 3, Rgb{210, 210, 90});
  c.Line(13, 56, 21, 71, 3, Rgb{210, 210, 90});
  return c;
}

Canvas Meat() {
  Canvas c(40, 40);
  c.Ellipse(20, 20, 18, 15, Rgb{200, 60, 60});
  c.Ellipse(16, 16, 6, 5, Rgb{240, 200, 200});
  return c;
}

// The result: a won cup glowing in 8 frames, or one dark frame.
Canvas Result(FontFace& face, int frames, const char* text, Rgb ink) {
  Canvas c(240 * frames, 80);
  for (int f = 0; f < frames; ++f) {
    // The mixing weight climbs from 60 to 200 over eight frames; a single-frame result stays at
    // 60.
    c.Ellipse(240 * f + 120, 40, 110, 36, Mix(Rgb{40, 40, 60}, ink, 60 + 20 * f));
    c.Text(face, 36, 240 * f + 120, 54, text, ink, Align::kCentre, true);
  }
  return c;
}

}  // namespace

void AddSharkGamePictures(MrgWriter& archive, FontFace& face) {
  archive.Add("F_S_BF", SharkGameSprite(SharkFrame()));
  archive.Add("F_S_Shoal", SharkGameSprite(SeaStrip(3, kSeaLight, kSeaDeep, true)));
  for (const auto& shark : kSharkColours) {
    archive.Add(shark.name, SharkGameSprite(SharkStrip(shark.body)));
    // The jump's entry name is the swimming strip's with a J appended, such as "A_S_BlackJ", so
    // renaming a row renames both.
    archive.Add(std::string(shark.name) + "J", SharkGameSprite(SharkJump(shark.body)));
  }
  archive.Add("f_S_Bomb", SharkGameSprite(Bomb(28, 25)));
  // The same sea as the shoal, but as a single frame, so its waves stand still.
  archive.Add("F_S_GetBack", SharkGameSprite(SeaStrip(1, kSeaLight, kSeaDeep, true)));
  archive.Add("A_S_Get", SharkGameSprite(FeedingShark()));
  archive.Add("F_S_Leg", SharkGameSprite(Leg()));
  archive.Add("F_S_Fish", SharkGameSprite(Fish()));
  archive.Add("F_S_Meet", SharkGameSprite(Meat()));
  archive.Add("F_S_BombB", SharkGameSprite(Bomb(42, 37)));
  archive.Add("A_S_Win", SharkGameSprite(Result(face, 8, "胜", Rgb{250, 210, 60})));
  archive.Add("A_S_Lost", SharkGameSprite(Result(face, 1, "负", Rgb{160, 160, 170})));
}
