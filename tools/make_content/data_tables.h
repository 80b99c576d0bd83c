// The data tables of the data folder: the effect, daily-login and forbidden-word tables the
// start-up loads, the assistant's teleport points and the battle random table (the item tables
// come with the item content).
#pragma once

class OutputFolder;

void WriteDataTables(const OutputFolder& data);
