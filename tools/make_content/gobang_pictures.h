// The five-in-a-row board in the board games' archive; its point marker, stones, buttons and
// status frame are the Go table's.
#pragma once

class MrgWriter;

void AddGoBangBoardPictures(MrgWriter& boardArchive);
