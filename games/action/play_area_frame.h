// The background's border strips the action games draw over their moving sprites.
#pragma once

#include <cstdint>

class Twb_PlainPic;

// The four 11-pixel strips of the 640 x 480 background along the play area's edges, drawn over
// whatever crossed them; `keyed` false draws them opaque, black pixels included.
void DrawPlayAreaBorder(const Twb_PlainPic& background, bool keyed = true);


class Twb_Mem8bit;

// The frame strips of the sprite sheets "UDframe" and "LRframe" round the play area.
void DrawFrameStrips(const Twb_Mem8bit& upDown, const Twb_Mem8bit& leftRight);
