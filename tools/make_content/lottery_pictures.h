// The pictures of the number lottery's draw: the window, the machine and its rolling ball, the
// chute where a ball shows its number, and the strip of numbered balls.
#pragma once

class FontFace;
class MrgWriter;

void AddLotteryPictures(MrgWriter& menu, FontFace& face);
