/*
 * Draws flames, rain and digits in code and packs them as eight-bit picture entries. The rain and
 * fire functions add to an archive that the caller owns and builds, while the digit column gets an
 * archive of its own and is written at once. Flame frames and digits share one tall canvas, but
 * each rain frame is a separate entry.
 */
#include "tools/make_content/sea_effect_pictures.h"

#include <cmath>
#include <numbers>
#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kSeaDigitCell = 15, kSeaDigitCells = 12;
constexpr int kSeaRainWidth = 300, kSeaRainHeight = 100;

// A strip of flames: each frame a cluster of tongues that grows to its middle frame and dies.
Canvas DeckFireStrip(int w, int h, int frames) {
  Canvas strip(w, h * frames);
  for (int f = 0; f < frames; ++f) {
    // Dividing by frames + 1 keeps the first and last frames above zero: with 14 frames, life
    // starts at sin(12 degrees), about 0.21, and peaks near 0.99 in the middle.
    const double life = std::sin(std::numbers::pi * (f + 1) / (frames + 1));
    const int top = f * h;
    for (int t = 0; t < 5; ++t) {
      const double cx = w * (0.25 + 0.125 * t) + 6 * std::sin(f * 1.3 + t);
      const double height = h * (0.25 + 0.45 * life) * (t % 2 ? 0.8 : 1.0);
      const double base = top + h - 20;
      // The three ellipses stand on the same base line and get smaller, so the dark one must be
      // painted first or it would cover the bright core.
      strip.Ellipse(cx, base - height / 2, w * 0.07, height / 2, Rgb{200, 60, 10});
      strip.Ellipse(cx, base - height / 3, w * 0.045, height / 3, Rgb{250, 170, 40});
      strip.Ellipse(cx, base - height / 5, w * 0.02, height / 5, Rgb{255, 240, 160});
    }
  }
  return strip;
}

// Slanted streaks of rain over a screen-sized patch, shifted down a little in each frame.
Canvas RainFrame(int frame) {
  Canvas c(kSeaRainWidth, kSeaRainHeight);
  for (int i = 0; i < 24; ++i) {
    const int x = int(Hash(uint32_t(i), 7, 11) % kSeaRainWidth);
    // Only the row depends on the frame. Five frames of 20 pixels add up to the patch's 100-pixel
    // height, so the fall wraps round to the first frame without a jump.
    const int y = int((Hash(uint32_t(i), 3, 5) % kSeaRainHeight + frame * 20) % kSeaRainHeight);
    c.Line(x, y, x - 4, y + 14, 1, Rgb{90, 100, 120});
  }
  return c;
}

Canvas DigitColumn(FontFace& face) {
  Canvas column(kSeaDigitCell, kSeaDigitCell * kSeaDigitCells);
  // Cells 0 and 1 stay empty; digit 0 starts at y 30 and digit 9 fills cell 11, the last of the
  // twelve.
  for (int d = 0; d <= 9; ++d) {
    const std::string digit(1, char('0' + d));
    column.Text(face, 14, kSeaDigitCell / 2, kSeaDigitCell * (d + 2) + 13, digit, Rgb{255, 220, 60},
                Align::kCentre, true);
  }
  return column;
}

}  // namespace

void AddSeaRainPictures(MrgWriter& shipArchive) {
  for (int i = 1; i <= 5; ++i) {
    shipArchive.Add("rain0" + std::to_string(i), EightBitEntryOf(RainFrame(i - 1)));
  }
}

void AddDeckFirePictures(MrgWriter& shipArchive) {
  shipArchive.Add("Ammu02", EightBitEntryOf(DeckFireStrip(230, 210, 14)));
  shipArchive.Add("Ammu03", EightBitEntryOf(DeckFireStrip(250, 210, 17)));
}

void WriteSeaNumberPictures(const OutputFolder& data, FontFace& face) {
  data.Write("pic\\FlashPic02.mrg",
             MrgWriter().Add("613", EightBitEntryOf(DigitColumn(face))).Build());
}
