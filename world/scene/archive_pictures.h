// Pictures of the effect archives ("pic\..."), loaded by entry name. An archive that cannot be
// opened or an entry it lacks leaves the picture without pixels, which draws as nothing.
#pragma once

#include <memory>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

// The archive; null when it cannot be opened.
std::unique_ptr<Twb_MrgFile> OpenPictureArchive(const char* name);
// Loads the named picture, colour-keyed on 0 (black is transparent).
void LoadKeyedPicture(Twb_MrgFile* archive, const char* name, Twb_Mem8bit& picture);
