// The pictures of the puzzle and reflex games: odd or even's bet buttons (named pictures), the
// assassin runner, the inner-force circles, the river crossing and the mud dolls.
#pragma once

class FontFace;
class MrgWriter;

// The 800 x 600 and 640 x 480 JPEG scenes of "pic\VornGB3.mrg": "KABG", "BGMove1".."BGMove3",
// "IFBG", "RBG", "GMIST", "DDBG1".."DDBG18".
void AddOddRiverScenes(MrgWriter& vornGB3);
// The 8-bit sheets of "pic\VornGame4.mrg": the runner, the assassins, the fighters, the people,
// the raft and the dolls.
void AddOddRiverSheets(MrgWriter& vornGame4, FontFace& face);
// The named pictures "gbl001".."gbl004" (and their simplified "s" forms) and "RPBtns".
void AddOddRiverMenuPictures(MrgWriter& menu, FontFace& face);
