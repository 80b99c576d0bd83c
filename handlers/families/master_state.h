// What the master family keeps between its messages: the player who asked about an
// apprenticeship and the school's features. The teaching lists, learning conditions and art
// strengths are the skill data's (SkillData().Teaching).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct MasterFamilyState {
  static constexpr size_t kSchoolFeatures = 10;
  int32_t requesterId = 0;
  std::string requesterName;
  std::array<int8_t, kSchoolFeatures> schoolFeatures{};
  bool featuresReceived = false;
};

inline Global<MasterFamilyState> MasterStateHolder;
// Created on first use; lives for the run.
MasterFamilyState& MasterStates();
