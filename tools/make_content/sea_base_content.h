// The faction's sea base, map 9857: the map with its land and sea, the sea block bits in
// "dat\9857.sbk", and the pictures of the base's building window.
#pragma once

#include <cstdint>

class FontFace;
class MrgWriter;
class OutputFolder;

// Map 9857: 12800 x 9600 pixels, land north of y 4032 and west of x 2880, a pier of land reaching
// into the sea below the editor's first view (6900, 3700), an island for the land facilities, and
// open sea round the two water gates. Sea cells are blocked for walkers (their 16-pixel walk bits
// are set); land cells are blocked for ships (their 48-pixel sea block bits are set).
inline constexpr int32_t kSeaBaseMap = 9857;
inline constexpr int32_t kSeaBaseMapColumns = 267, kSeaBaseMapRows = 200;
inline constexpr int32_t kSeaBaseNorthShoreRows = 84;  // land above y 4032
inline constexpr int32_t kSeaBaseWestShoreColumns = 60;  // land west of x 2880
// Land rectangles in the sea, in cells (first column, first row, last column, last row).
inline constexpr int32_t kSeaBasePierCells[4] = {150, 84, 151, 91};
inline constexpr int32_t kSeaBaseIslandCells[4] = {160, 110, 175, 125};

bool SeaBaseLandCell(int32_t column, int32_t row);

// Map 9857 into the map archive; its sea block bits into "dat\9857.sbk".
void AddSeaBaseMap(MrgWriter& maps, const OutputFolder& data);
// The building window's background "seaedit" and its add-mode button "org015s".
void AddSeaBuildPictures(MrgWriter& menu, FontFace& face);
