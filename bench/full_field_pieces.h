// What the full-field battle benchmarks stand on the field: a grey chip picture in every
// picture set of the battle screen, and the 2,500 layout pieces over the field's buildings.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/ports/housing_port.h"

class TLUMEK;
class TLUMEK_Fight;

// Every picture set of the screen holds ten grey 96-pixel columns, 82 rows high.
void GiveGreyChipSets(TLUMEK& stage);
// Piece n stands on building n mod 1,501 of kind 45100, spread over the rows and every 40th
// column of a grid of the size; every seventh building broken, every third under aim.
std::vector<HeadquartersListEntry> StandLayoutPieces(TLUMEK_Fight& fight, uint8_t grid);
