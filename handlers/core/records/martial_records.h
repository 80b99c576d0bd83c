// The records the creation and training messages hand to the skills port's windows: the light
// show preview and the light building mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "ui/ports/items_port.h"

// The scene mode of light building, which the light choice window starts.
inline constexpr uint8_t kLightBuildingMode = 11;

// A light preview of message 182 sub-code 9.
struct LightPreview {
  int32_t casterId = 0, targetId = 0;
  uint8_t b1 = 0, b2 = 0, b3 = 0, b4 = 0;
  std::string lightName;
};
