// What the action games draw around their play: the background's border strips over the moving
// sprites, the large closing texts, and the end of the game through the host.
#pragma once

#include <cstdint>
#include <string_view>

class Twb_PlainPic;

// The four 11-pixel strips of the 640 x 480 background along the play area's edges, drawn over
// whatever crossed them.
void DrawPlayAreaBorder(const Twb_PlainPic& background);

// GBK text in the large font (line height 20, wrap width 300, style 0) on the frame picture; a
// back colour of 0 draws no box behind the characters.
void DrawLargeGameText(int32_t x, int32_t y, uint16_t colour, uint16_t back, std::string_view text);

// The shared result cell; the hosted game writes it before it ends.
void SetMiniGameResult(int32_t result);
int32_t MiniGameResult();

// Asks the host to end the running game; the caller returns at once and touches nothing after.
void EndHostedGame();
