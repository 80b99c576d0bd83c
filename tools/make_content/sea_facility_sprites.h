// The sea base's facility sprite sets 41192 to 41203: mines, water gates (closed, open, damaged,
// destroyed), the cannon and the fort (intact, damaged, destroyed), eight frames a direction in
// the vehicles' box.
#pragma once

#include <cstdint>
#include <string>

#include "tools/make_content/cart_content.h"

// Colours: 1 body, 2 top or gate leaf, 3 shade, 4 flag or muzzle.
inline constexpr VehicleLook kFacilityLooks[] = {
    {41192, {Rgb{60, 60, 70}, Rgb{90, 90, 100}, Rgb{30, 30, 36}, Rgb{220, 60, 40}}},
    {41193, {Rgb{50, 50, 60}, Rgb{80, 80, 96}, Rgb{24, 24, 30}, Rgb{230, 80, 40}}},
    {41194, {Rgb{70, 70, 60}, Rgb{100, 100, 90}, Rgb{36, 36, 30}, Rgb{230, 200, 60}}},
    {41195, {Rgb{150, 140, 120}, Rgb{120, 80, 40}, Rgb{90, 84, 70}, Rgb{210, 40, 40}}},
    {41196, {Rgb{150, 140, 120}, Rgb{120, 80, 40}, Rgb{90, 84, 70}, Rgb{60, 200, 80}}},
    {41197, {Rgb{130, 116, 96}, Rgb{100, 66, 34}, Rgb{70, 62, 52}, Rgb{210, 40, 40}}},
    {41198, {Rgb{130, 116, 96}, Rgb{100, 66, 34}, Rgb{70, 62, 52}, Rgb{60, 200, 80}}},
    {41199, {Rgb{100, 92, 80}, Rgb{60, 50, 40}, Rgb{50, 46, 40}, Rgb{80, 70, 60}}},
    {41200, {Rgb{110, 100, 90}, Rgb{50, 50, 56}, Rgb{70, 64, 56}, Rgb{240, 180, 60}}},
    {41201, {Rgb{170, 150, 110}, Rgb{150, 60, 40}, Rgb{110, 96, 70}, Rgb{230, 200, 60}}},
    {41202, {Rgb{140, 120, 90}, Rgb{120, 50, 34}, Rgb{90, 76, 56}, Rgb{230, 200, 60}}},
    {41203, {Rgb{100, 90, 76}, Rgb{70, 60, 50}, Rgb{60, 54, 46}, Rgb{90, 80, 70}}},
};

bool IsFacilitySprite(int32_t sprite);
// One frame as palette indices in the vehicles' box, 0 transparent; the phase bobs a mine and
// waves a flag.
std::string PaintFacilityFrame(int32_t sprite, double phase);
