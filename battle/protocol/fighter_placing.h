// Placing a fighter of a battle message on a cell: where it is drawn, and the first start cell
// of a camp that an arriving NPC takes.
#pragma once

#include <cstdint>

class TLUMEK_Fight;
struct Human;

// The fighter stands on its cell: drawn there, and not walking anywhere.
void StandOnCell(const TLUMEK_Fight& state, Human& fighter);
// The first existing start cell of the camp's zone, row by row, where a fighter may start;
// the fighter's cell becomes it. False, the cell kept, when the field has none.
bool TakeFirstStartCell(const TLUMEK_Fight& state, Human& fighter, uint8_t zoneCamp);
