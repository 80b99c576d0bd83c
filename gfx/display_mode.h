// The display's 16-bit pixel form, fixed when the display is initialised: true when its red
// mask is 0x7C00 (RGB555). Surfaces that the display shows are then written in 555.
#pragma once

inline bool DisplayIs555 = false;
