// The data tables of the data folder: the effect, daily-login and forbidden-word tables the
// start-up loads, the assistant's teleport points, the battle random table, and the item and
// NPC tables. Tables whose records are stored masked (items, NPCs) hold only their leading
// record, which is never unmasked, so every reader accepts them.
#pragma once

class OutputFolder;

void WriteDataTables(const OutputFolder& data);
