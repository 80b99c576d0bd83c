// The pictures of the hosted games, from archives opened with OpenOptionalArchive: 8-bit sprite
// sheets keyed on colour 0 and JPEG backgrounds decoded into 16-bit pictures. A missing archive
// or entry leaves the picture without pixels, so drawing it draws nothing.
#pragma once

#include <memory>
#include <string_view>

#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"

// The named 8-bit sprite sheet of the archive, keyed on colour 0.
std::unique_ptr<Twb_Mem8bit> LoadGameSprite(Twb_MrgFile* archive, std::string_view name);

// The named JPEG entry decoded whole into a 16-bit picture of its own size.
std::unique_ptr<Twb_PlainPic> LoadGameJpeg(Twb_MrgFile* archive, std::string_view name);

// Draws the source rectangle of the picture into the frame picture at (x, y), keyed on its
// colour key or opaque, without clipping to the play area; nothing when it has no pixels.
void DrawPicture(const Twb_MemSur& picture, const Rect& source, int32_t x, int32_t y,
                 bool keyed = true);
// The whole picture likewise.
void DrawWholePicture(const Twb_MemSur& picture, int32_t x, int32_t y, bool keyed = true);
