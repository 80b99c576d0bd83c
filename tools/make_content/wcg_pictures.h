// The pictures of the cross-server battle list and camp chooser: the window body, the column
// header, the name strips and their marks, the camp boxes and marks, the confirmation marks,
// the bottom bar, the thumb and the buttons in both text settings.
#pragma once

class FontFace;
class MrgWriter;

void AddWcgPictures(MrgWriter& menu, FontFace& face);
