// The pictures of the auction house: its screen-wide window with the four channels' frames, its
// bid and offer buttons and the background of the own-ranks pop-up.
#pragma once

class FontFace;
class MrgWriter;

void AddAuctionPictures(MrgWriter& menu, FontFace& face);
