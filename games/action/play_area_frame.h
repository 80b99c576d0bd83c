// The background's border strips the action games draw over their moving sprites.
#pragma once

#include <cstdint>

class Twb_MemSur;
class Twb_PlainPic;

// The four 11-pixel strips of the 640 x 480 background along the play area's edges, drawn over
// whatever crossed them; `keyed` false draws them opaque, black pixels included.
void DrawPlayAreaBorder(const Twb_PlainPic& background, bool keyed = true);

// The frame pictures' strips around the play area: the left and right halves of the
// left-right sheet at the sides, the top and bottom halves of the up-down sheet along the edges.
void DrawPlayAreaFrameStrips(const Twb_MemSur& upDown, const Twb_MemSur& leftRight);
