// The scene mode the light choice window starts for light building, as the creation and training
// messages read it.
#pragma once

#include <cstdint>

inline constexpr uint8_t kLightBuildingMode = 11;
