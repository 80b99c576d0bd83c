// Text of the battle screen drawn straight onto the screen surface in the 16-pixel font.
#pragma once

#include <cstdint>
#include <string_view>

// Mode 2: the glyphs alone (back colour 0 is transparent); mode 3: on a red (0xF800) box.
void DrawBattleText(int32_t x, int32_t y, std::string_view text, uint16_t colour, uint8_t mode,
                    int32_t lineHeight);
