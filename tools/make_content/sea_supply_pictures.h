// The pictures of the sea supply window: its body with the amount wells, the OK and reset
// buttons, the plus and minus steps and the close button.
#pragma once

class FontFace;
class MrgWriter;

void AddSeaSupplyPictures(MrgWriter& menu, FontFace& face);
