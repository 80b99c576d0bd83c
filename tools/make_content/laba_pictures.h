// The pictures of the ring slot machine: its window, the spin knob, the light on a cell, the
// double-up marker and buttons, and the cells of a few prizes.
#pragma once

class FontFace;
class MrgWriter;

void AddLabaPictures(MrgWriter& menu, FontFace& face);
