// The work tools that behave otherwise: the own role's tool work clears item state 17 on them
// instead of 4 and keeps the cursor at a work spot, and the work cursor of kind 20 becomes kind
// 21 while one is held.
#pragma once

#include <cstdint>

bool IsAltStateTool(uint16_t itemId);
