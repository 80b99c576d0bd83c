// The champion-king sign-up window's pictures: its background "cser_1" with the list's well, the
// column-head strip "cser_3" and the list's slider "cser_2" (the prize box uses the slider too).
#pragma once

class MrgWriter;

void AddKingPictures(MrgWriter& menu);
