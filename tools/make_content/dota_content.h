// The war mode's data files: 51 hero kinds with four skills of five levels (level 1 needs hero
// level 1) in "dat\Dota.dat", and their 1,020 skill descriptions in "dat\Dota_Note.DAT".
#pragma once

class OutputFolder;

void WriteDotaContent(const OutputFolder& data);
