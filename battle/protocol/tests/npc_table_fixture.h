// An NPC table of a few kinds written into a data folder and loaded: each kind with its name,
// maximum life and size byte, look 7 and role 8.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "base/byte_order.h"
#include "tests/support/temp_dir.h"
#include "world/men/managers/npc_record.h"
#include "world/scene/npc_table.h"

struct TableNpc {
  int32_t kind, maxLife;
  uint8_t size;
  const char* name;
};

inline void LoadNpcTableOf(const TempDir& data, std::initializer_list<TableNpc> npcs) {
  std::string file(NpcRecord::kSize, '\0');
  for (const TableNpc& npc : npcs) {
    NpcRecord r;
    StoreLe16(r.bytes.data(), uint16_t(npc.kind));
    const std::string name = npc.name;
    r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
    std::copy(name.begin(), name.end(), r.bytes.data() + NpcRecord::kNameAt + 1);
    StoreLe16(r.bytes.data() + 23, 8);
    StoreLe16(r.bytes.data() + 25, 7);
    StoreLe32(r.bytes.data() + 37, uint32_t(npc.maxLife));
    r.bytes[54] = npc.size;
    ScrambleNpcRecord(r);
    file.append(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
  }
  data.Write("dat/Npc3.Dat", file);
  NpcTable.Create().LoadNpcTable(1);
}
