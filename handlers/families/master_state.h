// What the master family keeps between its messages: the skill data's teaching lists, practice
// records and school art levels, the player who asked about an apprenticeship and the school's
// features.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "ui/ports/skills_port.h"

struct TeachPracticeRecord {
  uint16_t art = 0;  // 0: free
  std::array<int32_t, 26> values{};
};

struct SchoolArtLevel {
  uint16_t art = 0;
  uint8_t level = 0;
};

// NQV_KFManager's teaching data.
struct KFTeachingData {
  static constexpr size_t kTeachEntries = 65, kPracticeRecords = 16, kSchoolArts = 16;
  std::array<TeachEntry, kTeachEntries> teachList{};
  // The master's teaching window keeps a second table of the same entries.
  std::array<TeachEntry, kTeachEntries> teachList2{};
  int32_t teachCount = 0;
  std::string teachingText;  // at most 100 characters
  bool teachingReceived = false;
  std::array<TeachPracticeRecord, kPracticeRecords> practice{};
  std::array<SchoolArtLevel, kSchoolArts> schoolArts{};
};

struct MasterFamilyState {
  static constexpr size_t kSchoolFeatures = 10;
  KFTeachingData teaching;
  int32_t requesterId = 0;
  std::string requesterName;
  std::array<int8_t, kSchoolFeatures> schoolFeatures{};
  bool featuresReceived = false;
};

inline Global<MasterFamilyState> MasterStateHolder;
// Created on first use; lives for the run.
MasterFamilyState& MasterStates();
