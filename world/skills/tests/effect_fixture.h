// The world round the joint-attack light and the show caption: that of the skill shows, with
// frame strips whose drawn frame can be read off the screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/skills/tests/show_fixture.h"

class SkillEffectTest : public SkillShowTest {
 protected:
  // The show archives exist, empty: the effects read none of them.
  void SetUp() override {
    SkillShowTest::SetUp();
    WriteArchive("dat/KKF.dat", MrgWriter());
  }

  // A strip of `frames` frames of `side` pixels one under the other, narrowed to `frames`
  // columns: frame n has one lit pixel, at column n of its top row, so drawn with its top-left
  // corner at (x, y) it lights (x + n, y) alone.
  static std::string FrameStrip(int32_t frames, int32_t side) {
    const int32_t width = frames, height = (frames - 1) * side + 1;
    std::vector<uint8_t> indices(size_t(width) * size_t(height), 0);
    for (int32_t n = 0; n < frames; ++n) indices[size_t(n) * size_t(side * width) + size_t(n)] = 1;
    return EightBitEntry(width, height, {0, kDot}, indices);
  }
  // The frame of a strip drawn at `corner` on the screen: -1 when nothing is lit, -2 when
  // something else is.
  static int32_t ShownFrame(ScreenPoint corner) {
    const std::vector<ScreenPoint> lit = LitPoints();
    if (lit.empty()) return -1;
    if (lit.size() != 1 || lit[0].y != corner.y || lit[0].x < corner.x) return -2;
    return lit[0].x - corner.x;
  }
  // The screen's pixels of that colour.
  static std::vector<ScreenPoint> PointsOf(uint16_t colour) {
    std::vector<ScreenPoint> points;
    for (int32_t y = 0; y < kFramePicHeight; ++y) {
      for (int32_t x = 0; x < kFramePicWidth; ++x) {
        if (PixelAt(x, y) == colour) points.push_back({x, y});
      }
    }
    return points;
  }
};
