// The headquarters pictures of the sample content: the pieces of the zone objects in
// "pic\KComMrg.Mrg" to "pic\KComMrg4.Mrg" (with "Mark12") and the defence towers' effect strips
// "24" to "39" of "pic\Tenth.mrg".
#pragma once

#include <cstdint>

class OutputFolder;

// Walls: stone pieces 1-3 and wooden 4-6 with their joins 7-17; the arrow tower (model 100):
// pieces 305-311 whole, 312-324 damaged; the ruin 916.
inline constexpr uint16_t kZoneLastWallPiece = 17;
inline constexpr uint16_t kZoneFirstTowerPiece = 305, kZoneLastTowerPiece = 324;
inline constexpr uint16_t kZoneRuinPiece = 916;
// Every other model m (3 to 162, beasts aside) is one piece 1100 + m on its anchor cell, one
// cell wide.
inline constexpr uint16_t kZoneModelPieceBase = 1100;
inline constexpr uint16_t kZoneLastModel = 162;
uint16_t ZonePieceOfModel(uint16_t model);

void WriteZonePictureContent(const OutputFolder& data);
