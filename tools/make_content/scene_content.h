// The scene map of the sample content: scene 1001, an open field of 70 x 50 cells of 20 pixels
// on a ground of its own, a wall west of the entry point, and elements in all four layers.
#pragma once

#include <cstdint>

class OutputFolder;

// The wall: column kScene1001WallColumn from row kScene1001WallFirstRow to the last wall row.
inline constexpr int kScene1001WallColumn = 35;
inline constexpr int kScene1001WallFirstRow = 10, kScene1001WallLastRow = 35;
// The battle area 0 of the scene: cells per side, one more than the cell rows its 1,000-pixel
// field holds at 16 pixels a row, so that every cell of the battle's grid has its flags.
inline constexpr int kScene1001BattleSide = 63;
// The field's diamond cell (row, column) stands at field pixel (604 + 48 (column - row),
// -500 + 16 (column + row)); the start cells lie in the middle (column - row within 3), side 1
// on column + row 39..41 and side 2 on 51..53, both above the control bar while the view stands
// at the field's top.
inline constexpr int kScene1001StartSum1 = 40, kScene1001StartSum2 = 52;
// The layer-2 element: a flat rectangle at this map pixel.
inline constexpr int kScene1001PondX = 820, kScene1001PondY = 640;
inline constexpr int kScene1001PondWidth = 60, kScene1001PondHeight = 30;

// The ground's colours: two bands of checks 100 pixels wide.
inline constexpr uint8_t kScene1001GroundA[3] = {150, 130, 90},
                         kScene1001GroundB[3] = {110, 150, 80};

// The scene entry, its ground, its element pictures and the empty archives the scene handler
// opens.
void WriteSceneContent(const OutputFolder& data);
