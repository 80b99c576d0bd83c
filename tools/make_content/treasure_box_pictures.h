// The treasure-box window's pictures: its two backgrounds (ordinary and special box), the
// overlay over the ring, the light on a ring cell and the six button strips in both text
// settings.
#pragma once

class FontFace;
class MrgWriter;

void AddTreasureBoxPictures(MrgWriter& menu, FontFace& face);
