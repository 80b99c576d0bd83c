// What the four-seat table games' widgets share: their archive, their animations, the yellow
// hint box and keyed drawing into the frame picture at absolute screen positions.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/rect.h"

class TWex_Ani;
class Twb_Mem8bit;
class Twb_MrgFile;

inline constexpr const char* kWexGameArchive = "pic\\WexGame.mrg";

// The table games' archive, or null (logged) when it is missing.
std::unique_ptr<Twb_MrgFile> OpenWexGameArchive();

// A sheet animation of the archive's entry; without an archive one that draws nothing.
std::unique_ptr<TWex_Ani> MakeWexAni(Twb_MrgFile* archive, std::string_view entryName,
                                     int32_t columns, int32_t rows);

// Draws `source` of the picture with its top-left at (x, y), colour-keyed; nothing without
// pixels or a frame picture.
void DrawWexPicture(const Twb_Mem8bit* picture, const Rect& source, int32_t x, int32_t y);
// The whole picture at (x, y).
void DrawWexPicture(const Twb_Mem8bit* picture, int32_t x, int32_t y);

// A hint box 8 pixels per text byte plus 4 wide and 19 high, kept on the 800 x 600 screen:
// moved left to end at x 800 or right to start at 0, and likewise between y 0 and 581.
struct WexHintBox {
  int32_t x = 0, y = 0, width = 0;
};
WexHintBox PlaceWexHint(int32_t x, int32_t y, size_t textLength);
// Near-black text on yellow in the box placed from (x, y).
void DrawWexHint(int32_t x, int32_t y, std::string_view text);
