// The riddle lanterns' question file "dat\lightQAs.dat": twenty festival riddles, their texts
// exclusive-or'd with the key the client reads them with; and the pictures of the lanterns and
// the zodiac draw.
#pragma once

class MrgWriter;
class OutputFolder;

void WriteRiddleLanterns(const OutputFolder& data);
// The lanterns' five-frame pictures and the zodiac draw's banner, balls and signs.
void AddZodiacLanternPictures(MrgWriter& menu);
