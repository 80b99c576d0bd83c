// The battle's fixed data files: the shared random table and the map tables of a scripted
// battle (placements, talk lines, the scene and its battle area, AI profiles) from the "rol"
// archives, entries named by the battle map's number.
#pragma once

#include <cstdint>
#include <string>

struct CellFlags;
struct SceneBattlePlace;
class TLUMEK_Fight;

// The part of a map file name ("rol\1234.xxx") after its last "\" and before the dot that
// follows: the name of its entries in the "rol" archives.
std::string MapEntryName(const std::string& mapFile);

// A scene's battle area's field size and shift from its edges. An area over 251 cells a side,
// without cells, with a height of 4096 pixels or more, or with edges that cross leaves a field
// without cells, logged; false then.
bool TakeAreaEdges(TLUMEK_Fight& state, const SceneBattlePlace& area);
// The cell flags at (row, column) from the area's grid, whose first index is the column; none
// outside the area.
CellFlags AreaCell(const SceneBattlePlace& area, int32_t cellY, int32_t cellX);
// The cell flags of rows and columns 0..lastCell from the area.
void CopyAreaCells(TLUMEK_Fight& state, const SceneBattlePlace& area, int32_t lastCell);
// Copies a scene's battle area into the state (a scripted battle's field): its edges, its grid
// (GridSize from the area's side); false as TakeAreaEdges.
bool TakeBattleArea(TLUMEK_Fight& state, const SceneBattlePlace& area);
// The field picture's height stays below this, within what the battle screen can draw.
inline constexpr int32_t kMaxFieldHeight = 4096;
// No cells: every cell flag cleared, no size, the grid one cell.
void ClearBattleField(TLUMEK_Fight& state);
