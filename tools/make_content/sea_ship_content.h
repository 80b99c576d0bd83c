// The ships of the sea zones: the ship-part table "dat\ShipItem.dat", the computer ships'
// table "dat\SerShip.Dat" and the ships' pictures.
#pragma once

#include <cstdint>

class OutputFolder;

// A computer ship listed in the stand-in "dat\SerShip.Dat" (kind 4: id ending in 4).
inline constexpr int32_t kSampleServerShip = 100000024;

void WriteSeaShipContent(const OutputFolder& data);
