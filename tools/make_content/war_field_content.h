// The war field of battle kind 19 on map 1,700,100 (scene "g17001", battle area 0): an open field
// on scene 1001's ground whose every cell exists and none is a start cell, since the war places
// its heroes on the cells the server names; and the war's effect pictures the battle screen loads
// at the war start: the hero auras "twelve51".."twelve53" (cells of 290 x 290 side by side), the
// centre overlay "twelve62" (frames of 500 x 400) in "pic\twelve.mrg", and the hero halo
// "Vaskerod1" in "pic\Orbisk.mrg".
#pragma once

#include <string>

class OutputFolder;

// Rows and columns 0..kWarFieldSide - 1 exist; the field is 2,000 x 1,600 pixels (grid 100), so
// cell (row, column) stands at field pixel (952 + 48 (column - row), -784 + 16 (column + row)).
inline constexpr int kWarFieldSide = 80;

// The scene entry "g17001".
std::string WarFieldSceneEntry();

void WriteWarFieldPictures(const OutputFolder& data);
