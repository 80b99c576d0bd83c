// A checksum of a surface's pixels, which a scripted run logs for the frame shown at each of its
// steps: two runs of one script that show the same frames log the same checksums.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/surface.h"

namespace platform {

// FNV-1a over the pixels row by row (the bytes between rows left out); none while the surface is
// locked.
std::optional<uint32_t> FrameChecksum(Surface& surface);

}  // namespace platform
