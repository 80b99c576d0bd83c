// The pictures of the multi-purpose form's own modes: the equipment set's four tabs, the two
// inner-pill window backgrounds and their six buttons (the banner, frame, close and pip
// pictures are other windows').
#pragma once

class FontFace;
class MrgWriter;

void AddNormalFormPictures(MrgWriter& menu, FontFace& face);
