// The coaches' and ferries' content: the station, route and path files
// (line 1 calling at stations 1 and 10, both on map 9001, with the legs between them there) and
// the painted looks of the three vehicle kinds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tools/make_content/canvas.h"

class OutputFolder;

struct VehicleLook {
  int32_t sprite;
  std::array<Rgb, 4> colours;  // palette 1 body, 2 roof, 3 wheels, 4 front
};

inline constexpr VehicleLook kVehicleLooks[] = {
    {42104, {Rgb{150, 96, 52}, Rgb{90, 54, 30}, Rgb{40, 34, 30}, Rgb{220, 196, 120}}},
    {42106, {Rgb{168, 40, 40}, Rgb{110, 24, 24}, Rgb{40, 34, 30}, Rgb{236, 200, 90}}},
    {20605, {Rgb{60, 100, 170}, Rgb{230, 226, 210}, Rgb{30, 50, 90}, Rgb{200, 80, 60}}},
};
inline constexpr int kVehicleWidth = 96, kVehicleHeight = 72;
// The frame's top from the sprite's reference point, 56 pixels above the foot point: the lowest
// row lands on the row above the foot point.
inline constexpr int kVehicleOffsetY = 56 - kVehicleHeight;

// Where line 1 stops and lets its passengers down on map 9001.
struct CartStationPlace {
  uint16_t id;
  uint16_t stopX, stopY, alightX, alightY;
};
inline constexpr CartStationPlace kCartStationPlaces[] = {{1, 800, 600, 760, 660},
                                                          {10, 1400, 700, 1400, 780}};

// One frame as palette indices, 0 transparent; phase turns the wheels of a moving vehicle.
std::string PaintVehicleFrame(int direction, double phase);
void WriteCartContent(const OutputFolder& data);
