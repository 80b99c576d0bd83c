// The three skill tables of the data folder: the names, learning conditions and attributes of
// the basic skills 8001-8015 and a few arts.
#pragma once

class OutputFolder;

void WriteSkillTables(const OutputFolder& data);
