// A 16-bit surface saved as a 24-bit bitmap: the scripted runs' screenshots.
#pragma once

#include <string_view>

#include "platform/surface.h"

namespace platform {

// False when the surface is locked or the file cannot be written.
bool WriteSurfaceBmp(Surface& surface, std::string_view name);

}  // namespace platform
