// What the advanced-skill controller (Tmev_HighLevelSkill) keeps that the server's messages
// write and read: the repair flags of both sides, the entry being restored and the alchemy
// stove's servant and repetition.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

struct RestoreEntry {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t kind = 0;
  // The restoration list's line: the item's recipe, the level it asks and the item's name.
  uint16_t recipe = 0;
  uint8_t requiredLevel = 0;
  std::string name;
};

struct HighLevelSkillState {
  static constexpr size_t kRestoreEntries = 501;
  std::array<bool, 2> repairFlags{};
  std::vector<RestoreEntry> restoreEntries;  // at most kRestoreEntries
  int32_t currentRestore = -1;
  bool servantFlag = false;
  uint8_t servantMode = 1;  // 1..4
  int32_t remainingCount = 0;
  // The alchemy stove's product (servantMode holds its chosen grade, remainingCount what is left
  // to make).
  uint16_t stoveProduct = 0;
};

inline Global<HighLevelSkillState> HighLevelSkillHolder;
// Created on first use; lives for the run.
inline HighLevelSkillState& HighLevelSkillValues() {
  if (!HighLevelSkillHolder) HighLevelSkillHolder.Create();
  return *HighLevelSkillHolder;
}
