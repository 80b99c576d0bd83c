// The five-in-a-row table's pictures: its board, point marker and stones in the board games'
// archive, and the hall tables' buttons, status frame and portraits.
#pragma once

class FontFace;
class MrgWriter;
class OutputFolder;

void AddGoBangBoardPictures(MrgWriter& boardArchive);
void WriteGoBangTablePictures(const OutputFolder& data, FontFace& face);
