// The house interiors of the sample content: the home layout's piece and model tables, the
// furniture pictures with the arranging markers ("pic\HomeObj.mrg"), the decorations over a
// closed upper floor ("pic\Scene6.mrg") and the interior scenes "23001" and "23002".
#pragma once

#include <cstdint>
#include <string>

class Canvas;
class OutputFolder;
struct Rgb;

// Both interiors' scene size: the layout's grid is 1152 x 768 pixels.
inline constexpr int kHomeSceneWidth = 1152, kHomeSceneHeight = 768;
// Models 1 to 77 of the catalogue, each one piece on its anchor cell: piece 600 + model, except
// the vase (model 75), animated over pieces 700 to 703.
inline constexpr uint16_t kHomeLastModel = 77;
inline constexpr uint16_t kHomePieceBase = 600, kHomeVasePiece = 700, kHomeVaseModel = 75;
inline constexpr uint8_t kHomeVaseFrames = 4;
// A model's footprint side in cells: the beds, screens, tables, rugs and the board cover 2 x 2,
// the rest one cell.
int HomeModelSide(uint16_t model);
// A piece's picture: a block of 48 (side + side) x (16 (side + side) + height) pixels.
int HomeModelHeight(uint16_t model);

// What the home and headquarters pieces share: the entry name of a piece ("t" and its number,
// at least five digits), a block picture standing on a side x side footprint, and "Mark12".
std::string LayoutPieceEntry(uint16_t piece);
Canvas LayoutBlock(int side, int height, Rgb colour);
Canvas LayoutMarkers();

// The archives "dat\WSG7.dat" (scenes) and "Pic\SceneBG7.mrg" (their grounds) are this step's.
void WriteHomeLayoutContent(const OutputFolder& data);
