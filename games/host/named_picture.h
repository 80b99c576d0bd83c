// Pictures of the named picture database drawn into the frame picture by the hosted games.
#pragma once

#include <cstdint>
#include <string_view>

// The database index of the name; -1 without the database or the name.
int32_t FindNamedPicture(std::string_view name);
// The whole picture at (x, y), keyed; nothing for -1.
void DrawNamedPicture(int32_t index, int32_t x, int32_t y);
