// The two payment QR codes as counted 16-bit picture entries (width, height, byte count, RGB565
// pixels), held here until the top-up windows own them. The named picture database shows them
// under its two QR indexes.
#pragma once

#include <array>
#include <string>

inline std::array<std::string, 2> QrPictureEntries;
