// Tmev_SeaZoneMark: the sea base's central zone, a hexagon that a scout ship of the attacking
// side reports entering, and the number that shows the headquarters' value over it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "features/sea/base/sea_polygon.h"

class TZUL_HitNumJump;

class Tmev_SeaZoneMark {
 public:
  static constexpr std::array<SeaBasePoint, 6> kCorners = {
      {{7344, 3600}, {7824, 3840}, {7824, 4032}, {7392, 4272}, {6912, 3984}, {6912, 3792}}};

  Tmev_SeaZoneMark();  // Create: the region and the number
  ~Tmev_SeaZoneMark();
  Tmev_SeaZoneMark(const Tmev_SeaZoneMark&) = delete;
  Tmev_SeaZoneMark& operator=(const Tmev_SeaZoneMark&) = delete;

  bool Contains(int32_t px, int32_t py) const { return InsidePolygon(kCorners, px, py); }

  std::unique_ptr<TZUL_HitNumJump> number;
};
