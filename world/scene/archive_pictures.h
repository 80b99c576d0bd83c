// Pictures of the effect archives ("pic\..."), loaded by entry name. An archive that cannot be
// opened (OpenOptionalArchive) or an entry it lacks leaves the picture without pixels, which
// draws as nothing.
#pragma once

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

// Loads the named picture, colour-keyed on 0 (black is transparent).
void LoadKeyedPicture(Twb_MrgFile* archive, const char* name, Twb_Mem8bit& picture);
