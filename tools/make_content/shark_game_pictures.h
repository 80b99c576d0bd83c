// The pet-shark games' pictures in "pic\WexGame.mrg": the frame and the sea, the four sharks and
// their jumps, the training bombs, the feeding game's back, shark, falling things and results.
#pragma once

class FontFace;
class MrgWriter;

void AddSharkGamePictures(MrgWriter& archive, FontFace& face);
