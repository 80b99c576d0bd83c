// Plain colour painted straight onto the locked back surface, for the hosted games' late draws
// (bars and grid lines over the shaded frame, before the windows).
#pragma once

#include <cstdint>

#include "platform/rect.h"

class SurfaceLock;

// Fills r, clipped to the surface, with an RGB565 colour written in the surface's own format.
// A line is a rectangle one pixel wide or high.
void FillBackSurface(const SurfaceLock& lock, Rect r, uint16_t colour565);
