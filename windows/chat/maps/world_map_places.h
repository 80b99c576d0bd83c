// The fixed drawing data of the world map: its nine pictures and which of them each page shows,
// the four spots and the 76 place names.
#pragma once

#include <cstdint>
#include <span>

struct WorldMapPicture {
  const char* name;
  int32_t x, y;  // on the world picture
};

struct WorldMapPlaceName {
  int16_t x, y;
  uint16_t colour;  // RGB565
  const char* text;
};

// The nine world pictures, by index.
std::span<const WorldMapPicture> WorldMapPictures();
// The indexes of the pictures a page draws, in drawing order; empty for a page no picture covers.
std::span<const uint8_t> WorldMapPagePictures(int32_t col, int32_t row);
// The points where "Map018" marks a spot.
std::span<const WorldMapPicture> WorldMapSpots();
std::span<const WorldMapPlaceName> WorldMapPlaceNames();
