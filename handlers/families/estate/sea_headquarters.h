// Message 194, the sea headquarters: the facility list (kind 1), the depot and facility counts
// (2), the layout editor (3), the sacred beast (4, 5) and the headquarters levels (6).
#pragma once

#include <string>

void HandleSeaHeadquarters(const std::string& payload);
