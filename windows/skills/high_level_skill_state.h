// What the advanced-skill controller (Tmev_HighLevelSkill) keeps that the server's messages
// write and read: the repair flags of both sides, the entry being restored and the alchemy
// stove's servant and repetition.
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

struct HighLevelSkillState {
  static constexpr size_t kRestoreEntries = 501;
  std::array<bool, 2> repairFlags{};
  std::vector<RestoreEntry> restoreEntries;  // at most kRestoreEntries
  int32_t currentRestore = -1;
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
