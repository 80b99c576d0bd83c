// What the advanced-skill controller (Tmev_HighLevelSkill) keeps that the server's messages
// write and read: the repair flags of both sides, the entry being restored, the
// porter's hire with the goods it carries, and the alchemy stove's servant and repetition.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "world/scene/services/high_level_skill.h"

struct RestoreEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  // The restoration list's line: the item's recipe, the level it asks and the item's name.
  uint16_t recipe = 0;
  uint8_t requiredLevel = 0;
  std::string name;
};

struct PorterItem {
  uint16_t id = 0;  // 0 free
  uint16_t value = 0;
  uint8_t countByte = 0;
};

// The porter's hire: where it carries to, the three kinds of goods handed to it and the tick of
// the last hand-over.
struct PorterState {
  uint8_t hire = 0;  // 0 none, 1 to the bank, 2 to the strongbox
  std::array<PorterItem, 3> items{};
  uint32_t stamp = 0;  // the last hand-over, 0 none
  bool servantHired = false;
  // Ends the hire: no goods, no stamp.
  void Clear() {
    hire = 0;
    stamp = 0;
    items = {};
  }
};

struct HighLevelSkillState {
  static constexpr size_t kRestoreEntries = 501;
  std::array<bool, 2> repairFlags{};
  std::vector<RestoreEntry> restoreEntries;  // at most kRestoreEntries
  int32_t currentRestore = -1;
  PorterState porter;
  bool servantFlag = false;
  uint8_t servantMode = 1;  // 1..4: the alchemy stove's chosen grade
};

inline Global<HighLevelSkillState> HighLevelSkillHolder;
// Created on first use; lives for the run.
inline HighLevelSkillState& HighLevelSkillValues() {
  if (!HighLevelSkillHolder) HighLevelSkillHolder.Create();
  return *HighLevelSkillHolder;
}

// The alchemy stove's remaining quantity and product, kept once in the advanced-skill object's
// resumable state, which the resume captures and restores; the object is made on first use.
inline AdvancedSkillState& StoveCounts() {
  if (!HighLevelSkillController) HighLevelSkillController.Create();
  return HighLevelSkillController->resumable;
}
