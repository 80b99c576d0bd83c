// The scene controller's scene number and kind as the item windows read them.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"

class Twb_GrBasic;

// The scene controller's scene number and kind (0 normal map, 1 scene map, ...); 0 without a
// scene.
uint16_t SceneNumber();
int32_t SceneKind();
