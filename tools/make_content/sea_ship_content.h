// The ships of the sea zones: the ship-part table "dat\ShipItem.dat", the computer ships'
// table "dat\SerShip.Dat" and the ships' pictures.
#pragma once

#include <cstdint>
#include <string>

class MrgWriter;
class OutputFolder;

// Sea map 9804: open water of 12800 x 9600 pixels with the harbour's coast in the west and an
// island, land blocked for the ships.
inline constexpr int32_t kSampleSeaMap = 9804;
inline constexpr int32_t kSeaMapColumns = 267, kSeaMapRows = 200;
inline constexpr int32_t kSeaCoastColumns = 22;  // land west of x 1056
// The island's cells (first column, first row, last column, last row).
inline constexpr int32_t kIslandCells[4] = {60, 60, 70, 70};

// A computer ship listed in the stand-in "dat\SerShip.Dat" (kind 4: id ending in 4).
inline constexpr int32_t kSampleServerShip = 100000024;

// The ship data, "pic\BWFire.mrg" and the two ship archives with what the shots, effects and rain
// read from them.
void WriteSeaShipContent(const OutputFolder& data);
// "pic\Rusk_J4.mrg": the second water set ("water7" to "water12") that the sea maps, whose coast
// changes with the time, draw instead of "Water1" to "Water6".
std::string TimedWaterTextures();
// Map 9804 into the map archive and its land into the sea block archive.
void AddSeaZoneMap(MrgWriter& maps, MrgWriter& seaBlocks);
