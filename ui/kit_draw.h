// Where the widgets draw: the back surface that each frame is composed in, through the text
// renderer and the picture databases. Every draw does nothing while its target, the renderer or
// the database does not exist, so window logic also runs without a display.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/rect.h"

// Index of a named picture; -1 when no archive holds it or the database does not exist.
int32_t FindKitPicture(std::string_view name);
void DrawKitPicture(int32_t index, int32_t x, int32_t y, bool transparent);
void DrawKitPictureRect(int32_t index, int32_t x, int32_t y, const Rect& source, bool transparent);
// Whether the picture has a pixel other than the key colour at (x, y).
bool KitHitTest(int32_t index, int32_t x, int32_t y);
// The picture's pixel at (x, y) as drawn this frame; 0 where KitHitTest is false.
uint16_t KitPicturePixel(int32_t index, int32_t x, int32_t y);

void FillKitRect(const Rect& rect, uint16_t colour);

// Font size 0 draws with the small renderer, 1 the medium, 2 the large; another size draws
// nothing.
void DrawKitText(int32_t fontSize, int32_t x, int32_t y, uint8_t transparent, std::string_view text,
                 int32_t lineHeight, int32_t width, uint16_t backColor, uint16_t fontColor,
                 uint8_t style);

// The 36x36 icon of an item picture number, and the same icon put on the cursor.
void DrawKitItemIcon(int32_t x, int32_t y, int32_t picture, bool transparent);
void SetKitCursorIcon(int32_t picture);
