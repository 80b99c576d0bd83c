// What the scene and the input routers reach of the self-created arts' lights: in scene mode
// 10 the light preview and its demonstration window, in mode 11 the light builder.
#pragma once

#include <cstdint>

#include "ui/kit_records.h"

inline constexpr uint8_t kLightEditingMode = 10, kLightBuildingMode = 11;

// The stage onto the frame picture (the preview drawn, then stepped; the builder drawn).
void DrawLightStage(uint8_t mode);
// The builder's row numbers on the back surface, after the frame picture was shaded onto it.
void DrawLightStageTexts(uint8_t mode);
// The builder's light frames step.
void TickLightStage(uint8_t mode);
// Presses and keys for the demonstration window, the mouse for the builder; true when the
// object exists to take them.
bool ForwardLightInput(InputTarget target, const KitInput& input);
