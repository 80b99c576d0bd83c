// The lucky-poke board's pictures (its body with the paper cells, the header strip of the two
// counters, the poked mark) and the online ring slot machine's (its body with the 22 cells, the
// start button, the runner, the ready mark and the collect strip).
#pragma once

class FontFace;
class MrgWriter;

void AddPokeAndRingPictures(MrgWriter& menu, FontFace& face);
