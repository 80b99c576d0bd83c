// The pictures of the martial-art creation wizard and its neighbours: the drop-down's body, the
// inactive and captioned buttons of the settings, the recorded-arts list and the attribute
// allocation window.
#pragma once

class FontFace;
class MrgWriter;

void AddCreationPictures(MrgWriter& menu, FontFace& face);
