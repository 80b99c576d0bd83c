// The pictures of the ring slot machine: its window, the spin knob, the light on a cell, the
// double-up marker and buttons.
#pragma once

class FontFace;
class MrgWriter;

void AddRingSlotPictures(MrgWriter& menu, FontFace& face);
