// The pictures of the acupoint, arrow-dodging and jigsaw games: the backgrounds "HitBG" and
// "Dodge" (JPEG, "pic\VornGB.mrg"), the sheets "Hit01", "Hit02", "Dodge01", "Dodge02"
// ("pic\VornGame.mrg"), the fifteen 320 x 480 puzzle pictures "1Y1".."3Y5" (JPEG,
// "pic\VornGB3.mrg") and their previews "1S1".."3S5" ("pic\VornGame4.mrg").
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

void AddArrowGameBackgrounds(MrgWriter& vornGB);
void AddArrowGameSheets(MrgWriter& vornGame, FontFace& face);
void AddJigsawPreviews(MrgWriter& vornGame4);
// Writes "pic\VornGB3.mrg".
void WriteJigsawPuzzles(const OutputFolder& data);
