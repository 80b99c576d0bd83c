// The Go table's pictures: the board, point marker and stones of "pic\VornGame4.mrg", and the
// status frame, buttons and portraits of the table games' "pic\WexGame.mrg".
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

void AddGoBoardPictures(MrgWriter& vornGame4);
// Writes "pic\WexGame.mrg" with the Go table's entries.
void WriteWexGameArchive(const OutputFolder& data, FontFace& face);
