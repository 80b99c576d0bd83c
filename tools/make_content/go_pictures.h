// The Go table's pictures: the board, point marker and stones of "pic\VornGame4.mrg", and the
// status frame and buttons of the table games' "pic\WexGame.mrg" (five-in-a-row shares them).
#pragma once

class FontFace;
class MrgWriter;

void AddGoBoardPictures(MrgWriter& vornGame4);
void AddGoTablePictures(MrgWriter& wex, FontFace& face);
