// The edition flags of the main window, set at its creation; region-dependent behaviour
// throughout the client reads them.
#pragma once

#include <cstdint>

inline uint8_t EditionSC = 1;
inline uint8_t EditionHK = 1;
inline uint8_t EditionTD = 0;
inline uint8_t EditionJF = 0;
