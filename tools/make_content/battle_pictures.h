// The battle screen's picture sets as flat colour stand-ins, so every name the battle loaders
// ask for resolves.
#pragma once

class OutputFolder;

// The 63 battle sets into "FightPic\FightP2.mrg" (searched first) and the nine sea monster sets
// into "FightPic\FightM.mrg".
void WriteBattlePictures(const OutputFolder& data);
