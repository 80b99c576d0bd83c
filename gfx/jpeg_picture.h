// JPEG archive entries decoded straight into 16-bit pictures.
#pragma once

#include "gfx/jpeg_entry.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

// Decodes the top-left Width x Height pixels of a colour JPEG entry into the picture, which keeps
// its size. False, with a log line, when the entry is missing, damaged, grey or smaller than
// the picture, or the picture has no pixels; the picture is then unchanged.
bool DecodeJpegPicture(TIJL_JpgToBmp& decoder, Twb_MrgFile& archive, int entry,
                       Twb_PlainPic& picture);
