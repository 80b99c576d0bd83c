// The riddle lanterns' question file "dat\lightQAs.dat": twenty festival riddles, their texts
// exclusive-or'd with the key the client reads them with; and the pictures of the lanterns and
// the zodiac draw.
#pragma once

#include <string>

class MrgWriter;
class OutputFolder;

// The file of the twenty riddles, in the timed quiz's question-file format and type 2's key.
std::string RiddleLanternFile();
void WriteRiddleLanterns(const OutputFolder& data);
// The lanterns' five-frame pictures and the zodiac draw's banner, balls and signs.
void AddZodiacLanternPictures(MrgWriter& menu);
