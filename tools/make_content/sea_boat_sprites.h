// The ships' sprite sets: the intact, damaged and wrecked hulls drawn on the sea, a standing and
// a sailing set of each in eight directions.
#pragma once

#include <cstdint>
#include <string>

#include "tools/make_content/cart_content.h"

// Hull colours of each set: 1 hull, 2 sail, 3 waterline, 4 bow mark.
inline constexpr VehicleLook kShipLooks[] = {
    {20601, {Rgb{150, 100, 50}, Rgb{236, 230, 210}, Rgb{70, 50, 30}, Rgb{200, 60, 40}}},
    {20602, {Rgb{120, 80, 40}, Rgb{210, 60, 50}, Rgb{60, 40, 24}, Rgb{236, 200, 90}}},
    {20603, {Rgb{110, 70, 36}, Rgb{236, 230, 210}, Rgb{50, 36, 20}, Rgb{60, 110, 190}}},
    {20604, {Rgb{90, 60, 30}, Rgb{60, 110, 190}, Rgb{50, 36, 20}, Rgb{236, 200, 90}}},
    {20606, {Rgb{80, 50, 30}, Rgb{230, 200, 80}, Rgb{40, 30, 20}, Rgb{200, 60, 40}}},
    {20607, {Rgb{70, 60, 50}, Rgb{120, 110, 100}, Rgb{30, 30, 30}, Rgb{160, 60, 40}}},
    {20608, {Rgb{80, 70, 60}, Rgb{130, 120, 110}, Rgb{30, 30, 30}, Rgb{160, 60, 40}}},
    {20609, {Rgb{90, 80, 70}, Rgb{140, 130, 120}, Rgb{30, 30, 30}, Rgb{160, 60, 40}}},
    {41094, {Rgb{50, 46, 40}, Rgb{50, 46, 40}, Rgb{30, 30, 30}, Rgb{50, 46, 40}}},
    {41095, {Rgb{60, 56, 50}, Rgb{60, 56, 50}, Rgb{30, 30, 30}, Rgb{60, 56, 50}}},
};

bool IsShipSprite(int32_t sprite);
// One frame as palette indices in the vehicles' box, 0 transparent: a hull seen from above with
// its sail and a bow mark towards the direction; the sail swells with the phase.
std::string PaintShipFrame(int direction, double phase);
