// The shark race's pictures. In the window database: the hall's lit join button "amuse05" and
// the table window's start and ready buttons ("amuse07".."amuse10", "WexCk1", "WexCk2" with "s"
// forms). In the table games' archive: the race's sea backgrounds, gate, finishing markers,
// branches, the four sharks with their jumps, the bite, and the frame.
#pragma once

class FontFace;
class MrgWriter;

void AddSharkRaceWindowPictures(MrgWriter& menu, FontFace& face);
void AddSharkRacePictures(MrgWriter& archive, FontFace& face);
