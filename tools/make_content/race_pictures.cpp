/*
 * Draws the finish and the twelve course marks as horizontal strips of frames and writes them as
 * one archive. The painters place everything relative to the frame's left edge, f * kW, so a
 * change of frame size moves all frames together.
 */
#include "tools/make_content/race_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/picture_encoding.h"

namespace {

// The finish: a banner on two poles that waves between its frames.
Canvas FinishStrip() {
  constexpr int kW = 162, kH = 95;
  Canvas canvas(2 * kW, kH);
  for (int f = 0; f < 2; ++f) {
    const int x = f * kW;
    canvas.FillRect(x + 8, 10, 6, kH - 12, Rgb{120, 80, 40});
    canvas.FillRect(x + kW - 14, 10, 6, kH - 12, Rgb{120, 80, 40});
    for (int i = 0; i < 8; ++i) {
      // Adding f swaps the light and dark squares in the second frame, where the banner also hangs
      // 3 pixels lower.
      const Rgb square = (i + f) % 2 == 0 ? Rgb{240, 240, 240} : Rgb{40, 40, 40};
      canvas.FillRect(x + 14 + i * 17, 12 + f * 3, 17, 22, square);
    }
  }
  return canvas;
}

// Course mark n: a ring of its own colour that pulses over four frames, its number inside.
Canvas MarkStrip(int n) {
  constexpr int kW = 102, kH = 68;
  Canvas canvas(4 * kW, kH);
  // The channels stay within a byte for marks 1 to 12: mark 12 gives 236, 88, 240. From n = 14 on
  // red and blue would pass 255 and wrap.
  const Rgb colour{uint8_t(80 + n * 13), uint8_t(220 - n * 11), uint8_t(60 + n * 15)};
  for (int f = 0; f < 4; ++f) {
    // Grows 0, 1, 2, 1, so the horizontal radius runs 30, 34, 38, 34 and the loop closes without a
    // jump.
    const double grow = f < 3 ? f : 1;
    canvas.Ring(f * kW + kW / 2.0, kH / 2.0, 30 + 4 * grow, 20 + 3 * grow, 5, colour);
    // The number is shown as dots, six to a row: mark 8 has six in the first row and two in the
    // second.
    for (int dot = 0; dot < n; ++dot)
      canvas.FillRect(f * kW + 26 + (dot % 6) * 9, 26 + (dot / 6) * 9, 6, 6, Rgb{250, 250, 200});
  }
  return canvas;
}

}  // namespace

void WriteRacePictures(const OutputFolder& data) {
  MrgWriter archive;
  archive.Add("Aspect_0", EightBitEntryOf(FinishStrip()));
  for (int n = 1; n <= 12; ++n) archive.Add("Aspect_" + std::to_string(n), EightBitEntryOf(MarkStrip(n)));
  data.Write("pic\\Aspect.mrg", archive.Build());
}
