// The battle's fixed data files: the shared random table and the map tables of a scripted
// battle (placements, talk lines, the scene and its battle area, AI profiles) from the "rol"
// archives, entries named by the battle map's number.
#pragma once

#include <string>

struct SceneBattlePlace;
class TLUMEK_Fight;

// The part of a map file name ("rol\1234.xxx") after its last "\" and before the dot that
// follows: the name of its entries in the "rol" archives.
std::string MapEntryName(const std::string& mapFile);

// Copies a scene's battle area into the state: field size and shift from its edges, the grid
// transposed (the area's first index is the battle column). An area over 251 cells a side,
// without cells, or with a height of 4096 pixels or more, or edges that cross, leaves a field
// without cells, logged; false then.
bool TakeBattleArea(TLUMEK_Fight& state, const SceneBattlePlace& area);
// No cells: every cell flag cleared, the grid one cell.
void ClearBattleField(TLUMEK_Fight& state);
