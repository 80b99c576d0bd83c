// The pictures of the pet windows: their backgrounds, buttons, arrows, dots and frames (the
// abandon and rename buttons, "saf001", "saf002" and "alf001" are the world map windows').
#pragma once

class FontFace;
class MrgWriter;

void AddPetPictures(MrgWriter& menu, FontFace& face);
