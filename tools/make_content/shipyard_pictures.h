// The shipyard screen's stand-in pictures "pic\VornBoat.mrg", 8-bit and keyed on black: the dock
// backdrop, the name plate, the part-making backdrop, the slot frames, part strips (three frames
// of 52 x 52, the third finished), large part pictures, worker animations (eight frames of 50 x 50
// one above the other) and the empty builder picture.
#pragma once

class OutputFolder;

void WriteShipyardPictures(const OutputFolder& data);
