// The NPC table of "Dat\Npc3.Dat" and "Dat\Npc4.Dat" with its id-to-record map, loaded once at
// start-up. A stand-in until the NPC table is built: it holds no records.
#pragma once

#include "base/globals.h"

class TNpcTable {
 public:
  // Loads the records and maps each id to its record number, later records winning.
  void Load() {}
};

inline Global<TNpcTable> NpcTable;
