// The NPC table's two files: "dat\Npc3.Dat" with the demonstration's townsfolk (those of the
// event objects and the valley's wolf among them, drawn as the generated townsman) and
// "dat\Npc4.Dat", which overrides one of them and adds another, each stored scrambled behind a
// leading record that is kept as it stands.
#pragma once

class OutputFolder;

void WriteNpcTables(const OutputFolder& data);
