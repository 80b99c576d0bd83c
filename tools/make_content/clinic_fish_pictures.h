// The pictures of the clinic, fishing, fruit and falling-people games: their own archives, the
// clinic's background in "pic\VornGB3.mrg" and the falling figures in "pic\ItemNpc1.mrg" and
// "pic\ItemNpc2.mrg", which other writers own and hand in.
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

// "pic\VornGame3.mrg" (the clinic's and the ball game's sheets), "pic\CatchBG.mrg",
// "pic\CatchPic.mrg" (the fish and the needle's creatures), "pic\qje_jpg.mrg", "pic\qje_bmp.mrg", "pic\CatchMan.mrg", "pic\CatchMp.mrg", "pic\KongFu9.mrg".
void WriteClinicFishPictures(const OutputFolder& data, FontFace& face);
// "HosBack".
void AddClinicBackground(MrgWriter& vornGB3);
// Set 1: "sdown", "sbubble", "sbroken1"; set 2: "sdown2", "sbubble", "kbroken1".
void AddFallingFigures(MrgWriter& itemNpc, int set);
