// How many frames an NPC sprite's action cycles over; the drawers reduce the caller's running
// animation counter by it.
#pragma once

#include <cstdint>

int32_t NpcFrameCycle(int32_t sprite, int32_t action);
