// The pictures of the multi-purpose form's inner-pill modes: the two window backgrounds and their
// six buttons (the banner, frame, tab, close and pip pictures are other windows').
#pragma once

class FontFace;
class MrgWriter;

void AddNormalFormPictures(MrgWriter& menu, FontFace& face);
