// The pictures of the shipyard and harbour desks, the ship market and the new-ship order: their
// window bodies, the desks' close button and the strip of ship-type pictures.
#pragma once

class FontFace;
class MrgWriter;

void AddShipyardDeskPictures(MrgWriter& menu, FontFace& face);
