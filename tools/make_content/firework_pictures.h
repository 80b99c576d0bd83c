// The firework sparks the map's shows throw: five strips of 16 frames, each frame a spark of
// the strip's colour on the colour key, shrinking towards the last (dying) frame.
#pragma once

class MrgWriter;

// The colour every spark's core is drawn in (RGB 255, 240, 0).
inline constexpr unsigned kSparkCore565 = 0xFF80;

void AddFireworkPictures(MrgWriter& menu);
