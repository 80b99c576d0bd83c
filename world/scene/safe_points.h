// The safe cells of the five great maps: each map is cut into 6 x 5 regions of 2112 x 1920
// pixels, and a character found on a blocked spot when entering is moved to its region's safe
// cell.
#pragma once

#include <cstdint>

// For maps 1000, 2000, 3000, 4000, 5000 and 6000 (which shares the table of 5000): the safe cell
// of the region holding (x, y), as map pixels (cell x 48). False for every other map. Points
// beyond the last region column or row belong to it, points before the first to the first.
bool SafePointFor(int32_t map, int32_t x, int32_t y, int32_t& safeX, int32_t& safeY);
