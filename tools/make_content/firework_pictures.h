// The fireworks' pictures: the sparks the map's shows throw (five strips of 16 frames, each
// frame a spark of the strip's colour on the colour key, shrinking towards the last, dying one);
// the rockets' spark sheets and their burst flash; and the sparks that write a character
// firework's text, one row for each of their six colours.
#pragma once

class MrgWriter;

// The colour every spark's core of the map's shows is drawn in (RGB 255, 240, 0).
inline constexpr unsigned kSparkCore565 = 0xFF80;
// The colour of the core of every spark that writes a character firework's text (RGB 255, 255,
// 200), which no other picture of the world uses.
inline constexpr unsigned kCharSparkCore565 = 0xFFF9;

void AddFireworkPictures(MrgWriter& menu);
