// The NPC table: the fixed definition of every non-player character, loaded once at start-up
// from "Dat\Npc3.Dat" and "Dat\Npc4.Dat" (the second file overriding and extending the first)
// and read by the index FindNpcRecord gives.
#pragma once

#include <cstdint>
#include <vector>

#include "base/globals.h"
#include "world/men/managers/npc_record.h"

class TNpcTable {
 public:
  static constexpr int32_t kLastIndex = 10000;

  // 0: "Npc3", then "Npc4" merged into it (start-up); 1: "Npc3" alone into the table; 2: "Npc4"
  // alone into the second array. A missing file shows "Npc<n>.Dat档不存在" and keeps what its
  // array held.
  void LoadNpcTable(int32_t kind);
  // The index of the number's record; 0 when the table does not hold it.
  uint16_t FindNpcRecord(uint16_t number) const;
  // Index 0 is the file's first record as read (or a blank one); 1 .. Count() are sorted by
  // number.
  const NpcRecord& Record(uint16_t index) const { return table_.at(index); }
  bool Holds(uint16_t index) const { return index < table_.size(); }
  uint16_t Count() const { return Last(table_); }
  uint16_t SecondCount() const { return Last(second_); }

 private:
  static uint16_t Last(const std::vector<NpcRecord>& records) {
    return records.empty() ? 0 : uint16_t(records.size() - 1);
  }
  void MergeSecond();

  std::vector<NpcRecord> table_;
  std::vector<NpcRecord> second_;
};

inline Global<TNpcTable> NpcTable;
