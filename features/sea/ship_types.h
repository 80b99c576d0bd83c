// The names of the ship types 1..8, shared by the shipyard and harbour windows.
#pragma once

#include <cstdint>

// The type's name; the empty text for a type outside 1..8.
const char* ShipTypeName(int32_t type);
