// Pictures of the effect archives ("pic\..."), loaded by entry name. An archive that cannot be
// opened or an entry it lacks leaves the picture without pixels, which draws as nothing.
// The scene's map, ground and element archives are opened here too: a damaged one (a negative
// count, a name twice, a directory past its end) is logged and left out.
#pragma once

#include <memory>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

// The archive; null, with a log line, when it cannot be opened or is damaged.
std::unique_ptr<Twb_MrgFile> OpenPictureArchive(const char* name);
// Loads the named picture, colour-keyed on 0 (black is transparent).
void LoadKeyedPicture(Twb_MrgFile* archive, const char* name, Twb_Mem8bit& picture);
