// How the own character walks to a ground point: on the map, aboard a ship, on a scene's grid or
// on a zone's layout.
#pragma once

#include <cstdint>

enum class WalkKind : uint8_t { kMap, kAboard, kScene, kZone };
