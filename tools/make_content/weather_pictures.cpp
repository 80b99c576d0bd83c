#include "tools/make_content/weather_pictures.h"

#include <string>

#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/canvas.h"
#include "tools/make_content/picture_encoding.h"

namespace {

constexpr int kFlakeSizes = 5, kFlakeFrames = 4;

// A flake of row 1 .. 5 in frame 0 .. 3: a round body with a pale blue rim, smaller each frame
// of its melting.
Canvas Snowflake(int row, int frame) {
  const int size = 4 + 2 * row;
  Canvas c(size, size, Rgb{0, 0, 0});
  const double r = size / 2.0 * (1.0 - 0.22 * frame), middle = size / 2.0;
  c.Ellipse(middle, middle, r, r, Rgb{150, 190, 230});
  c.Ellipse(middle, middle, r * 0.7, r * 0.7, Rgb{248, 252, 255});
  return c;
}

}  // namespace

void AddWeatherPictures(MrgWriter& snow) {
  for (int row = 1; row <= kFlakeSizes; ++row) {
    for (int frame = 0; frame < kFlakeFrames; ++frame) {
      snow.Add("snow" + std::to_string(row) + "_" + std::to_string(frame + 1),
               EightBitEntryOf(Snowflake(row, frame)));
    }
  }
}
