// The battle screen's 8-bit pictures that some battles load by name from one archive.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "gfx/wb_pic.h"

// Fills each empty slot with its named entry of the archive; a missing or damaged entry leaves
// its slot empty, an archive that does not open leaves them all (logged under `who`).
void LoadArchivePictures(const std::string& archive, std::span<const std::string> names,
                         std::span<std::unique_ptr<Twb_Mem8bit>> slots, const char* who);
