// The pictures of the sea headquarters' sacred beast window at its upper levels and its feed
// button strip.
#pragma once

class FontFace;
class MrgWriter;

void AddSeaBeastPictures(MrgWriter& menu, FontFace& face);
