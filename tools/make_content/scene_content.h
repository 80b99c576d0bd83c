// The scene map of the sample content: scene 1001, an open field of 70 x 50 cells of 20 pixels
// on a ground of its own, a wall west of the entry point, and elements in all four layers.
#pragma once

#include <cstdint>

class OutputFolder;

// The wall: column kScene1001WallColumn from row kScene1001WallFirstRow to the last wall row.
inline constexpr int kScene1001WallColumn = 35;
inline constexpr int kScene1001WallFirstRow = 10, kScene1001WallLastRow = 35;
// The battle area 0 of the scene: cells per side.
inline constexpr int kScene1001BattleSide = 31;
// The layer-2 element: a flat rectangle at this map pixel.
inline constexpr int kScene1001PondX = 820, kScene1001PondY = 640;
inline constexpr int kScene1001PondWidth = 60, kScene1001PondHeight = 30;

// The ground's colours: two bands of checks 100 pixels wide.
inline constexpr uint8_t kScene1001GroundA[3] = {150, 130, 90}, kScene1001GroundB[3] = {110, 150, 80};

// The scene entry, its ground, its element pictures and the empty archives the scene handler
// opens.
void WriteSceneContent(const OutputFolder& data);
