// The small map's pictures in "pic\smap.mrg": the window's frame, the four regional world
// pictures, the markers and the scroll buttons.
#pragma once

class FontFace;
class OutputFolder;

void WriteSmallMapPictures(const OutputFolder& data, FontFace& face);
