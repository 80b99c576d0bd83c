// The five-in-a-row table's pictures: its board, point marker and stones in the board games'
// archive, and the hall tables' buttons and status frame (the portraits are the tile table's).
#pragma once

class FontFace;
class MrgWriter;

void AddGoBangBoardPictures(MrgWriter& boardArchive);
// Its entries of "pic\WexGame.mrg".
void AddGoBangTablePictures(MrgWriter& wex, FontFace& face);
