// The weather's pictures: the snowflakes of "pic\ItemNpc1.mrg", five sizes (rows) of four
// frames each, the first falling, the others melting away after the flake has landed.
#pragma once

class MrgWriter;

// The colour of every flake's body (RGB 248, 252, 255), by which a frame shows snow.
inline constexpr unsigned kSnowFlake565 = 0xFFFF;

// Into the archive "pic\ItemNpc1.mrg", which the placed objects share.
void AddWeatherPictures(MrgWriter& itemNpc1);
