// What ground items and relics share: their icon on the map with its hit test, their label, and
// being carried on the cursor by their address.
#pragma once

#include <cstdint>
#include <string_view>

// The item's ground picture with its foot point at the screen point (x, y): its top-left corner
// 18 pixels up and left, the three-quarter picture on normal maps, the full one in scene modes
// 1, 6 and 8, nothing in other modes. True when the mouse lies on one of its pixels.
bool DrawGroundIcon(uint16_t itemId, int32_t x, int32_t y);
// The label centred over the screen point (x, y): 4 pixels per byte to the left, 8 up.
void DrawGroundLabel(std::string_view text, uint16_t colour, int32_t x, int32_t y);

// A rectangle of map pixels; a point lies inside when left <= x < right and top <= y < bottom.
struct GroundArea {
  int32_t left, top, right, bottom;
  bool Holds(int32_t x, int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};
// The area near the view whose top-left map pixel is (viewX, viewY) from which ground objects
// join the draw list: the normal map's margins in scene mode 0, the scene map's in modes 1, 6
// and 8; false in other modes or without a map view.
bool GroundViewArea(int32_t viewX, int32_t viewY, const GroundArea& normalMargins,
                    const GroundArea& sceneMargins, GroundArea& area);

// The cursor carries the object and shows the item's icon.
void CarryOnCursor(void* object, uint16_t iconItem);
// The cursor lets go of the object when it carries it.
void LetGoOfCarried(const void* object);
// As LetGoOfCarried for an object being freed; the player is told "物品已被别人捡走".
void LetGoOfFreedObject(const void* object);
