// Renaming a file under Windows-style names (the system's move of a file).
#pragma once

#include <string_view>

namespace platform {

// False when the source is missing or the target cannot be made; an existing target is kept.
bool MoveFile(std::string_view from, std::string_view to);

}  // namespace platform
