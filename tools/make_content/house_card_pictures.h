// The house card's picture buttons (rent, sell, withdraw, loan, signboard, the two doors), in
// their simplified and other forms.
#pragma once

class FontFace;
class MrgWriter;

void AddHouseCardPictures(MrgWriter& menu, FontFace& face);
