/*
 * Converts between sea coordinates and the tilted view, works out headings, and names the sea
 * zones and their safe areas. Both projections read kSeaTilt, so they stay inverse to each other
 * for points at height 0. Heading refines an octant counted as Direction counts it. The overloads
 * without a map take it from the current scene.
 */
#include "features/sea/sea_geometry.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "base/port.h"
#include "ui/directions.h"
#include "ui/ports/scene_port.h"

namespace {

// Row-major, each entry as the 32-bit float it is stored as.
constexpr float kSeaTilt[3][3] = {
    {1.0f, 0.0f, 0.0f},
    {0.0f, 0.5f, 0.866f},
    {0.0f, -0.866f, 0.5f},
};

// 100 tan k degrees, rounded, for k = 1..90 (stored at k - 1); 75 degrees keeps 372 and
// 90 degrees stands for "steeper than every other".
constexpr uint16_t kHeadingTangents[90] = {
    2,   3,   5,   7,   9,   11,  12,  14,  16,  18,  19,  21,  23,   25,   27,   29,   31,   32,
    34,  36,  38,  40,  42,  45,  47,  49,  51,  53,  55,  58,  60,   62,   65,   67,   70,   73,
    75,  78,  81,  84,  87,  90,  93,  97,  100, 104, 107, 111, 115,  119,  123,  128,  133,  138,
    143, 148, 154, 160, 166, 173, 180, 188, 196, 205, 214, 225, 236,  248,  261,  275,  290,  308,
    327, 349, 372, 401, 433, 470, 514, 567, 631, 712, 814, 951, 1143, 1430, 1908, 2864, 5729, 65535,
};

constexpr const char* kSeaNumerals[10] = {"一", "二", "三", "四", "五",
                                          "六", "七", "八", "九", "十"};

struct SeaSafeArea {
  uint16_t map;
  Rect area;
};
constexpr SeaSafeArea kSeaSafeAreas[] = {
    {9801, {10320, 1776, 10512, 2016}}, {9804, {1200, 4704, 1487, 5072}},
    {9812, {10944, 8736, 11088, 9120}}, {9813, {9936, 720, 10176, 912}},
    {9823, {11616, 4752, 11808, 5040}},
};

}  // namespace

// Depth is halved and height adds to y: (10, 40, 0) lands at y 20, and (0, 0, 100) at about y
// 86.6.
SeaVector ProjectToScreen(const SeaVector& v) {
  const auto& m = kSeaTilt;
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// Inverts the upper left 2 by 2 part of the tilt, assuming z is 0. The determinant is 0.5, so
// screen (10, 20) gives ground (10, 40).
SeaVector ScreenToGround(float x, float y) {
  const auto& m = kSeaTilt;
  const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  return {(x * m[1][1] - y * m[0][1]) / det, (y * m[0][0] - x * m[1][0]) / det, 0.0f};
}

uint8_t Direction(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // The map's facing of a move is the same octant counted the same way.
  return uint8_t(FacingBetween(x0, y0, x1, y1));
}

// Degrees run clockwise from up, with 90 to the right. Level moves return first, which also avoids
// dividing by zero.
int32_t Heading(uint8_t octant, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (y1 == y0) return x1 < x0 ? 270 : 90;
  const float ratio = float(std::abs(double(x0) - x1)) / float(std::abs(double(y0) - y1));
  if (ratio == 0) return 0;
  int32_t k = 0;
  for (int32_t i = 1; i <= 90 && k == 0; ++i) {
    // Takes the first angle whose tangent reaches the ratio: 100 across and 100 down gives 1.0 and
    // k = 45, which octant 5 turns into 135.
    if (ratio <= float(kHeadingTangents[i - 1]) / 100.0f) k = i;
  }
  if (k == 0) return 0;
  switch (octant) {
    case 7:
      return k;
    case 1:
      return 360 - k;
    case 3:
      return 180 + k;
    case 5:
      return 180 - k;
    // The even octants straddle an axis, so the end points decide on which side of it the angle
    // lies.
    case 0:
      return x1 > x0 ? k : 360 - k;
    case 2:
      return y1 <= y0 ? 360 - k : 180 + k;
    case 4:
      return x1 <= x0 ? 180 + k : 180 - k;
    case 6:
      return y1 <= y0 ? k : 180 - k;
    default:
      return 0;
  }
}

void BuildSineTable() {
  for (size_t i = 0; i < SineTable.size(); ++i) {
    // The sign is flipped, so entry 90 holds -1. The table must be built before anything reads it.
    SineTable[i] = -std::sin(double(i) * std::numbers::pi / 180.0);
  }
}

int32_t NumeralIndex(std::string_view text) {
  for (int32_t i = 0; i < 10; ++i) {
    if (text == kSeaNumerals[i]) return i + 1;
  }
  // 0 means no match, since valid numerals give 1 to 10.
  return 0;
}

std::string ZoneName(uint16_t map) {
  // The two harbours come first because their remainders, 53 and 54, lie outside the numbered
  // zones.
  if (map == 9853) return "艋舯港";
  if (map == 9854) return "赤嵌港";
  const int32_t i = map % 9800;
  if (i >= 1 && i <= 10) return std::string("第") + kSeaNumerals[i - 1] + "海域";
  if (i >= 11 && i <= 30) {
    // A zero unit is written as 十: 9812 gives 第一二海域 and 9820 gives 第二十海域.
    const int32_t units = i % 10 == 0 ? 10 : i % 10;
    return std::string("第") + kSeaNumerals[i / 10 - 1] + kSeaNumerals[units - 1] + "海域";
  }
  return {};
}

std::string ZoneName() {
  return ZoneName(Reach<ScenePort>().Scene().map);
}

std::optional<Rect> SafeArea(uint16_t map) {
  for (const SeaSafeArea& s : kSeaSafeAreas) {
    if (s.map == map) return s.area;
  }
  return std::nullopt;
}

bool IsInSafeArea(int32_t x, int32_t y) {
  const std::optional<Rect> area = SafeArea(Reach<ScenePort>().Scene().map);
  // A map without an entry has no safe area, so the answer is false.
  return area && area->Contains(x, y);
}
