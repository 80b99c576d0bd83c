// Tests' NPC table: the records, after a blank leading one, written scrambled as the first table
// file under a folder and loaded from there.
#pragma once

#include <string>
#include <vector>

#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "world/men/managers/npc_record.h"
#include "world/scene/npc_table.h"

inline void LoadNpcTableFile(TempDir& dir, std::vector<NpcRecord> records) {
  std::string file(NpcRecord::kSize, '\0');
  for (NpcRecord& r : records) {
    ScrambleNpcRecord(r);
    file.append(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
  }
  dir.Write("dat/Npc3.Dat", file);
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  NpcTable.Create().LoadNpcTable(1);
  DataRoot = savedRoot;
}
