// The main window's other display surfaces and its placement, held here until the application
// shell owns them. The picture databases draw onto them; a surface that does not exist is not
// drawn on.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "gfx/back_surface.h"
#include "platform/surface.h"

// The surface the display shows; the dragged icon is drawn onto it after the frame is shown.
inline Global<platform::Surface> FrontSurface;
// The dragged icon: 72 x 36, of which 36 x 36 are used, colour key 0.
inline Global<platform::Surface> CursorIconSurface;

// The main window's position on the front surface, and whether it has a border (windowed).
inline int32_t MainWindowLeft = 0;
inline int32_t MainWindowTop = 0;
inline bool MainWindowBordered = false;
