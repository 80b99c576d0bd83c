// Writes 24-bit Windows bitmaps (the screenshots).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// `bgr` holds width * height pixels of three bytes (blue, green, red), rows top to bottom. The
// file stores the rows bottom-up, each padded to four bytes. False when the size does not match
// or the file cannot be written.
bool WriteBmp24(std::string_view name, int32_t width, int32_t height,
                const std::vector<uint8_t>& bgr);

}  // namespace platform
