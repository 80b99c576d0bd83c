// The command panel's pictures: its window, the six page tabs and a button strip for every
// command icon, captioned with the start of the command's hint.
#pragma once

class FontFace;
class MrgWriter;

void AddPanelPictures(MrgWriter& menu, FontFace& face);
