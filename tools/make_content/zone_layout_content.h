// The headquarters zones of the sample content: the zone layout's piece and model tables
// ("pic\rusk_Kbjs.pkb", "pic\rusk_Kcbs.pkb", models 1 to 162) and the outdoor zone scene
// "1234" with its ground, which zone map 9601 (and every zone up to 9605) shows.
#pragma once

#include <cstdint>
#include <vector>

class OutputFolder;

inline constexpr uint16_t kZoneLastModel = 162;
// The scene "1234": its size and ground, and the map point of a free cell of it, (50, 65).
inline constexpr int kZoneSceneWidth = 6200, kZoneSceneHeight = 1900;
inline constexpr int kZoneFreePointX = 3822, kZoneFreePointY = 856;

// The one piece of a model, on its anchor cell: the stone and wooden walls 1 and 4 (the layout
// draws 1 to 3 and 4 to 6 at random), the fortress pieces at the numbers their damaged looks
// count from, the guardian beasts' sprites 1001 to 1008, otherwise 400 + model.
uint16_t ZonePieceOfModel(uint16_t model);
// Footprint of a model in cells (width along x, depth along y).
struct ZoneModelSize {
  uint8_t width, depth;
};
ZoneModelSize ZoneModelSizeOf(uint16_t model);
// Every piece the tables name, with the wall and damage variants the drawing derives from them.
std::vector<uint16_t> ZoneContentPieces();

// The archives "dat\WSG8.dat" (scenes) and "Pic\SceneBG8.mrg" (their grounds) are this step's.
void WriteZoneLayoutContent(const OutputFolder& data);
