// The sea scene's small effects: the deck fires' strips and the rain drops, entries of the ship
// archive "pic\VornShip.mrg", and the bouncing numbers' digit column "613" of
// "pic\FlashPic02.mrg".
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

// "rain01" to "rain05": the five frames of a falling drop.
void AddSeaRainPictures(MrgWriter& shipArchive);
// "Ammu02" (14 frames of 230 x 210) and "Ammu03" (17 frames of 250 x 210): flames rising and
// dying, frames one above the other.
void AddDeckFirePictures(MrgWriter& shipArchive);
// "pic\FlashPic02.mrg" with "613": a column of 15 x 15 cells, digit d in the cell at row d + 2.
void WriteSeaNumberPictures(const OutputFolder& data, FontFace& face);
