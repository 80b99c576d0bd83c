// The resource work areas among the placed map objects: the server's list that places and
// removes them, and a click on one, which starts the own role's advanced work there.
#pragma once

#include <cstdint>
#include <string_view>

// Records of 13 bytes: [resource item:2][owner:4][area:2][x:2][y:2][action:1], action 1 places
// the area, 2 removes it (ending the own work on it); a cut record is refused after the whole
// ones before it.
void ApplyWorkAreas(std::string_view body);

// A press at screen (x, y) on the work area in the registry's slot.
void ClickWorkArea(int32_t slot, int32_t x, int32_t y);
