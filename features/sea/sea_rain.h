// One drop of the sea rain: five pictures looped every 60 ms at a fixed screen position, added
// onto the scene picture. The ship manager places and frees the drops and keeps their archive.
#pragma once

#include <array>
#include <cstdint>

#include "gfx/wb_pic.h"

class Twb_MrgFile;

class TVorn_SeaRain {
 public:
  // Loads "rain01" to "rain05" from the ship archive.
  explicit TVorn_SeaRain(Twb_MrgFile* shipArchive);
  void Draw();

  int32_t x = 0, y = 0;  // screen position
  uint32_t frameTime = 0;
  uint8_t frame = 0;
  uint8_t lastFrame = 4;
  std::array<Twb_Mem8bit, 5> pictures;
};
