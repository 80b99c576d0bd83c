// The pet-shark menu's pictures: its background, action buttons, scroll arrows, the four sharks by
// colour and the feeding animation with its backdrop.
#pragma once

class FontFace;
class MrgWriter;

void AddSharkMenuPictures(MrgWriter& menu, FontFace& face);
