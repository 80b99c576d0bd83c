// The drawing both ship classes share: the frame row by state, the sprite set, the bow wave
// blended by the larger channel and the name over the ship.
#pragma once

#include <cstdint>
#include <string_view>

// 2 idle or sunk, 1 sailing, 0 otherwise.
uint8_t BoatFrameRow(uint8_t state);
// The scene draws ships only in mode 0.
bool BoatsShown();
// The sprite effect of a player ship: 10 (the pale look) for hull type 7 unless sunk and for
// type 8, else 0.
int32_t BoatSpriteEffect(uint8_t type, uint8_t state);
// White, or 0xFC00 for a ship of a zone side above 1.
uint16_t BoatNameColour(uint8_t zoneSide);
void DrawBoatSprite(void* owner, int32_t picture, uint8_t row, uint8_t direction, uint8_t frame,
                    int32_t effect, int32_t screenX, int32_t screenY);
// The wake picture of the hull size and frame, its box's anchor on (screenX, screenY).
void DrawBoatWake(uint8_t type, uint8_t wakeFrame, int32_t screenX, int32_t screenY,
                  uint16_t anchorX, uint16_t anchorY, uint16_t boxWidth, uint16_t boxHeight);
// Centred over a 128-pixel column, 20 pixels above the ship.
void DrawBoatName(std::string_view name, uint16_t colour, int32_t screenX, int32_t screenY);
