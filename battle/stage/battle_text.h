// Text of the battle screen in one of five modes: the mode picks the target (the frame picture or
// the screen surface), the font, the wrap width and the back colour.
#pragma once

#include <cstdint>
#include <string_view>

// Mode 1: frame picture, normal font, wrapped at 468; 2: screen, normal, 448; 3: screen, normal,
// 468, on a red (0xF800) box; 4: frame picture, large font, 468, always white; 5: frame picture,
// large, 600. Back colour 0 is transparent; any other mode draws nothing.
void DrawBattleText(int32_t x, int32_t y, std::string_view text, uint16_t colour, uint8_t mode,
                    int32_t lineHeight);
