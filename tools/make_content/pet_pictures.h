// The pictures of the pet windows: their backgrounds, buttons, arrows, dots and frames.
#pragma once

class FontFace;
class MrgWriter;

void AddPetPictures(MrgWriter& menu, FontFace& face);
