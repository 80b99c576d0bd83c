// The data tables of the data folder: the effect, daily-login and forbidden-word tables the
// start-up loads, the assistant's teleport points, the battle random table, and the item
// table. The item table's records are stored masked; it holds only its leading record, which is
// never unmasked, so every reader accepts it.
#pragma once

class OutputFolder;

void WriteDataTables(const OutputFolder& data);
