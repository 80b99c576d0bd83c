// Small shared pieces of the sea scene: little-endian byte strings of the sea requests and
// records, the tilted projection of flying objects, the octant and compass heading of a vector,
// the sine table of flight arcs, the sea zones' names and the harbour maps' safe areas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/byte_helpers.h"
#include "platform/rect.h"

// Byte strings, least significant byte first (the readers throw on a short string, like the
// message readers they share).
inline uint16_t LeBytesToWord(std::string_view bytes) {
  return BytesToWord(bytes);
}
inline int32_t LeBytesToInt(std::string_view bytes) {
  return BytesToInt(bytes);
}
inline std::string LeWordToBytes(uint16_t value) {
  return WordToBytes(value);
}
inline std::string LeIntToBytes(int32_t value) {
  return IntToBytes(value);
}

struct SeaVector {
  float x = 0, y = 0, z = 0;
};

// The ground plane turned 60 degrees about the x axis onto the screen. A flying object at ground
// point (x, y) and height h is projected from (x, y, -h).
SeaVector ProjectToScreen(const SeaVector& v);
// The ground point under a screen point (z is 0).
SeaVector ScreenToGround(float x, float y);

// The octant of the vector from (x0, y0) to (x1, y1), counted counter-clockwise from north (up
// on the screen): 0 north, 1 north-west, 2 west ... 7 north-east. A zero vector gives 4.
uint8_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// The compass bearing in whole degrees (0..359) of the vector, refined within its octant.
int32_t Heading(uint8_t octant, int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// Entry i is -sin(i degrees), i = 0..360, once BuildSineTable has run.
inline std::array<double, 361> SineTable{};
void BuildSineTable();

// The position (1..10) of a numeral text from "一" to "十"; 0 for any other text.
int32_t NumeralIndex(std::string_view text);
// The name of the sea zone of a map; empty where the map is none.
std::string ZoneName(uint16_t map);
// The name of the sea zone the scene shows.
std::string ZoneName();

// The safe area of a harbour map; none for every other map.
std::optional<Rect> SafeArea(uint16_t map);
// The map point lies in the safe area of the scene's map.
bool IsInSafeArea(int32_t x, int32_t y);
