// Whether the ground around the own man leaves room for a portable stall: the cells of a box
// beside and below him must be free of walls and placed objects.
#pragma once

#include <cstdint>

// The refusal for a stall at the man's pixel position (x, y), nullptr when it may stand there.
// The rented stall's box on scene maps is wider and no scene is excluded.
const char* StallRoomRefusal(bool rented, int32_t x, int32_t y);
