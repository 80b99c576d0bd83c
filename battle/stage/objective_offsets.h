// Where a siege objective's sprite stands: its picture grows with the objective's level, and
// each kind's picture is shifted by its level to keep its base on the cell.
#pragma once

#include <cstdint>

// Moves (x, y) by the shift of the kind at the level (1..5); other kinds and levels leave them.
void ObjectiveSpriteOffset(int32_t kind, int32_t level, int32_t& x, int32_t& y);
