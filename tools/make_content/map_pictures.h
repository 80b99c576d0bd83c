// The pictures of the normal maps: ground textures that tile every ten by eight cells, the masks
// that blend a ground over its neighbour's edge, the coast and cliff sheets, the placed objects
// and the work-area pictures, and a large tiled ground.
#pragma once

#include <string>
#include <string_view>

#include "tools/make_content/canvas.h"

// A 480 x 384 texture by its name (the ground table's names); the water textures come in frames
// 1 to 3 of the same pattern.
Canvas GroundTexture(std::string_view name);
// The mask atlas "Mask3": one column of eight 48 x 48 masks, white where a neighbour's ground
// spills in from position p (up-left 0 .. down-right 7) at row 7 - p.
Canvas MaskAtlas();
// An empty sheet of w x h: the coast and cliff pieces that the generated maps do not use.
Canvas EmptySheet(int w, int h);

// The placed objects: their picture's name, frame size and anchor.
struct ObjectPicture {
  int number;
  const char* name;
  int width, height, anchorX, anchorY;
  int list;  // 0 ground, 1 standing objects
};
inline constexpr ObjectPicture kObjectPictures[] = {
    {3001, "tree01", 96, 144, 24, 120, 1},   {3002, "tree02", 96, 144, 24, 120, 1},
    {3003, "rock01", 48, 48, 0, 16, 1},      {3004, "house01", 192, 192, 72, 144, 1},
    {3005, "flower01", 48, 48, 0, 0, 0},
};
Canvas ObjectCanvas(const ObjectPicture& object);

// A small picture for work picture `name` (farm plots, crops, stumps, stones).
Canvas WorkPicture(std::string_view name, int index);

// A 1000 x 700 ground of fields and paths for the tiled ground drawing.
Canvas TiledGround();
