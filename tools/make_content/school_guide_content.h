// The explanation pages shown before the school commands: a two-page guide.
#pragma once

class OutputFolder;

void WriteSchoolGuide(const OutputFolder& data);
