// The pictures of the character sheets: the sheet's body, the four health charts (their marker
// strips come with the small map's pictures) and the small portraits of figures 1 to 5.
#pragma once

class FontFace;
class MrgWriter;

void AddSheetPictures(MrgWriter& menu, FontFace& face);
