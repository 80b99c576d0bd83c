// What the stage controller keeps for the resource family between messages: the verification
// code asked last and when a code last passed, the three title holders, and the strengthening
// values the quiz and strengthening form shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct ResourceFamilyState {
  static constexpr size_t kTitleRecordSize = 45, kStrengthRecordSize = 29;
  uint16_t codeNumber = 0;
  uint32_t lastPassTime = 0;
  std::array<std::string, 3> titleHolders{};  // kTitleRecordSize bytes each once received
  std::string strengthRecord;                 // kStrengthRecordSize bytes once received
  uint16_t strengthWord = 0;
  uint8_t strengthStep = 0;
  int32_t strengthLong = 0;
  uint8_t strengthLevel = 0;
};

inline Global<ResourceFamilyState> ResourceStateHolder;
// Created on first use; lives for the run.
ResourceFamilyState& ResourceStates();
