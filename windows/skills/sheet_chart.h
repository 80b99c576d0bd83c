// What both character sheets draw on their left: the background, the role's portrait and the
// health chart with the marker that wanders over it. The chart and the marker's colour tell the
// role's state: injured, poisoned, castrated or well.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "windows/skills/random_path.h"

class Twb_Role;

// The portrait among the preset pictures: sex 1 or 2 gives set 0 or 1; a merchant kind of the own
// man has its own figure in group 4, any other role its figure number (above 127 less 127) in
// group 1. Nothing for another sex, or a number outside 1..16.
struct PresetPortrait {
  int set, group, number;
};
std::optional<PresetPortrait> SheetPortrait(uint8_t sex, uint8_t manKind, uint8_t figure);

// The chart and its marker strip: injured and not poisoned, poisoned, castrated, else well.
struct HealthChart {
  const char* chart;
  const char* marker;
};
HealthChart HealthChartOf(const Twb_Role& role);

class SheetChart {
 public:
  // Finds the pictures and starts the marker.
  SheetChart();
  // At the sheet's corner: the background, the portrait, then the marker moved on and the chart
  // with the marker's frame over it.
  void Paint(int32_t left, int32_t top);
  // The sheet takes the mouse where its background is not transparent (x, y relative to it).
  bool Covers(int32_t x, int32_t y) const;


 private:
  int32_t background_ = -1;
  std::array<int32_t, 8> pictures_{};  // the four charts, then their four marker strips
  Twb_RandomPath marker_;
};
