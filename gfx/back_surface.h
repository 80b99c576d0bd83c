// The display's 800 x 600 back surface: every frame is finished on it before it is shown, and
// the windows draw their figures straight onto it. The shell creates it with the display.
#pragma once

#include "base/globals.h"
#include "platform/surface.h"

inline constexpr int32_t kBackSurfaceWidth = 800;
inline constexpr int32_t kBackSurfaceHeight = 600;

inline Global<platform::Surface> BackSurface;
