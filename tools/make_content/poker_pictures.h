// The climbing card table's pictures of "pic\WexGame.mrg": the table and felt, the seat frame,
// the small and large card faces, the card backs, the buttons, the leave box, the score sheet's
// doubling mark and the table's animations.
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

void AddPokerPictures(MrgWriter& wexGame, FontFace& face);
// Writes "pic\WexGame.mrg" with the card table's entries (until the one writer of that archive
// takes them with AddPokerPictures).
void WritePokerWexGameArchive(const OutputFolder& data, FontFace& face);
