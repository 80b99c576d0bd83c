// What the action games draw around their play and how they end: the background's border strips
// over the moving sprites, the result cell and the end through the host.
#pragma once

#include <cstdint>

class Twb_PlainPic;

// The four 11-pixel strips of the 640 x 480 background along the play area's edges, drawn over
// whatever crossed them.
void DrawPlayAreaBorder(const Twb_PlainPic& background);

// The shared result cell; the hosted game writes it before it ends.
void SetMiniGameResult(int32_t result);
int32_t MiniGameResult();

// Asks the host to end the running game; the caller returns at once and touches nothing after.
void EndHostedGame();
