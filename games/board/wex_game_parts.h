// What the four-seat table games' widgets share: their archive, their animations, the yellow
// hint box and keyed drawing into the frame picture at absolute screen positions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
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

// The name of a table's stake currency in the points and chips hints: kinds 0 and 1 are money,
// 2 amusement coins; any other kind has no name ("").
const char* TableCurrencyName(int32_t kind);

// The hall players' portraits in the table games' archive, numbered 1 to 18: "man01".."man04",
// "woman01".."woman05", "bman01".."bman04", "bwoman01".."bwoman05".
inline constexpr int32_t kWexPortraitCount = 18;
// The archive entry of portrait 1..18; empty for any other number.
std::string WexPortraitEntry(int32_t portrait);
// The portrait of a player's figure code: 1-4 give 1-4, 128-132 give 5-9, 11-14 give 10-13,
// 138-142 give 14-18; any other code 0 (none).
int32_t FigurePortrait(int32_t figure);
// The four-seat tables' rule: as FigurePortrait, but any other code from 1 to 18 gives the
// portrait of the same number.
int32_t SeatPortrait(int32_t figure);
