// The built-in network each line's vehicles follow: numbered nodes joined by legs, a leg being
// the waypoint list of the path file with that leg number, from node n to node n + 1.
#pragma once

#include <cstdint>

#include "world/scene/carts/cart_data.h"

// The number of legs of line 1 to 6 (27, 27, 23, 23, 8, 8); 0 for any other line.
int32_t LegCount(int32_t line);
// The leg number (1 to the line's leg count) of the leg code from × 100 + to; 0 when the code is
// no leg of the line.
int32_t LegOfCode(int32_t line, int32_t code);
// The leg code of leg 1 to the line's leg count; 0 outside.
int32_t CodeOfLeg(int32_t line, int32_t leg);
// The nodes where the own vehicle's stop shows no wait cursor.
bool IsWaitNode(int32_t line, int32_t node);

// Where a vehicle's leg begins when it is placed: the leg from node `from` to from + 1, and the
// facing it shows while standing there.
struct CartLegStart {
  uint8_t from = 0;
  uint8_t facing = 0;
};
// The departure leg of station k (1 to the line's station count, in the order of its station
// list); nullptr outside.
const CartLegStart* StationDepartureLeg(int32_t line, int32_t k);
// The first leg on entering the map of stretch i (1 to the line's stretches); nullptr outside.
const CartLegStart* StretchFirstLeg(int32_t line, int32_t i);
// The built-in stop point of station k of the coach lines 3 and 4; false for other lines or k.
bool CoachStopPoint(int32_t line, int32_t k, CartPoint& point);
// The point of seat 1 to 20 in the ride scene of the line's kind; false outside.
bool SeatPoint(int32_t line, int32_t seat, CartPoint& point);
