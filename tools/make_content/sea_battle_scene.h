// The battle scene of the sea monsters' map 990200 ("g9902"): an open field on scene 1001's
// ground whose only start cells are the enemy side's, so that a sea battle's own fighter stays on
// the cell the server placed it on.
#pragma once

#include <string>

// The field's cell rows and columns 0..kSeaBattleSide - 1 exist; the field is 2,000 x 1,600
// pixels (grid 100), so cell (row, column) stands at field pixel (952 + 48 (column - row),
// -784 + 16 (column + row)). Side 2 starts on rows and columns 2..5.
inline constexpr int kSeaBattleSide = 80;
inline constexpr int kSeaEnemyStartFirst = 2, kSeaEnemyStartLast = 5;

// The scene entry "g9902".
std::string SeaBattleSceneEntry();
