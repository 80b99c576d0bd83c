// The command panel's pictures: its titled window, the six page tabs and a button strip for
// every command icon, captioned with up to four characters of the command's hint.
#pragma once

class FontFace;
class MrgWriter;

void AddPanelPictures(MrgWriter& menu, FontFace& face);
