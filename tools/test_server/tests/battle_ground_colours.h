// The ground a battle on scene 1001 shows: the two colours of its checks as the client decodes
// them, and how much of a screen box they cover.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/bmp_image.h"

namespace battle_ground {

// Scene 1001's ground from the data folder: the colours of two neighbouring checks.
inline std::array<uint16_t, 2> Colours(const std::string& dataRoot) {
  const std::string saved = DataRoot;
  DataRoot = dataRoot;
  Twb_MrgFile grounds("Pic\\SceneBG14.mrg");
  std::string ground(size_t(grounds.Size(grounds.IndexOf("1001"))), '\0');
  grounds.ReadAll(grounds.IndexOf("1001"), ground.data());
  DataRoot = saved;
  return {picture_fixtures::JpegPixel565(ground, 50, 50),
          picture_fixtures::JpegPixel565(ground, 150, 50)};
}

// The share (0..1) of each ground colour among the box's pixels, every 2nd pixel.
inline std::array<double, 2> Shares(const Image& shot, const std::array<uint16_t, 2>& colours,
                                    int x0, int y0, int x1, int y1) {
  std::array<int, 2> hits{};
  int all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++all) {
      const uint16_t c = Rgb565Of(shot.At(x, y));
      for (size_t i = 0; i < 2; ++i) hits[i] += c == colours[i];
    }
  return {double(hits[0]) / all, double(hits[1]) / all};
}

}  // namespace battle_ground
