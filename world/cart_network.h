// The built-in network each line's vehicles follow: numbered nodes joined by legs, a leg being
// the waypoint list of the path file with that leg number, from node n to node n + 1.
#pragma once

#include <cstdint>

// The number of legs of line 1 to 6 (27, 27, 23, 23, 8, 8); 0 for any other line.
int32_t LegCount(int32_t line);
// The leg number (1 to the line's leg count) of the leg code from × 100 + to; 0 when the code is
// no leg of the line.
int32_t LegOfCode(int32_t line, int32_t code);
// The leg code of leg 1 to the line's leg count; 0 outside.
int32_t CodeOfLeg(int32_t line, int32_t leg);
// The nodes where the own vehicle's stop shows no wait cursor.
bool IsWaitNode(int32_t line, int32_t node);
