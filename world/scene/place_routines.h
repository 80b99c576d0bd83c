// Small routines of places and directions that the character, scene and message code share.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "ui/ports/layout_cells.h"

// The facing code (0 up .. 7 up-right, y growing downwards) of a movement from (x1, y1) to
// (x2, y2); no movement faces down.
uint8_t GetFacingDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The town the map belongs to: the hundreds of maps 1300-1399, 2800-2899, 3300-3399, 8100-8199
// and 10700-10799, the thousands of whole-thousand maps, 98 for 9852, 7 for 9804; -1 otherwise.
int32_t GetTownNumber(uint16_t map);
// The town of the current map (-1 without a scene). Children's trips and the street-child
// registry group maps into cities by it.
int32_t GetSceneTownNumber();

// The eight points at distance r around a point on the tilted ground, numbered like the facings
// (0 above .. 7 above-right), back on the screen.
std::array<MapPoint, 8> ComputeSpotRing(int32_t x, int32_t y, int32_t r);
// The first free point of that ring in the order the direction (0..7) gives; none when every one
// is taken or the scene mode has no walk grid. Where a child, a pet or the own man is put down.
std::optional<MapPoint> FindFreeSpotNear(int32_t x, int32_t y, int32_t r, uint8_t direction);
// That free point, or the point itself when the ring is full.
MapPoint FreeSpotOrPoint(int32_t x, int32_t y, int32_t r, uint8_t direction);
