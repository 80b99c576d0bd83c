// The martial championship's schedule and result window (Twb_WugonRaceForm).
#pragma once

#include <cstdint>

// Creates and registers the window when none exists, then opens it on a category (1..3).
void OpenWugonRaceForm(uint8_t category);
