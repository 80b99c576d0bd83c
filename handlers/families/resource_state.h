// What the stage controller keeps for the resource family between messages: the verification
// code asked last and when a code last passed, and the three title holders (the inner pill's
// values are the own role's, world/role/inner_pill.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

struct ResourceFamilyState {
  static constexpr size_t kTitleRecordSize = 45;
  uint16_t codeNumber = 0;
  uint32_t lastPassTime = 0;
  std::array<std::string, 3> titleHolders{};  // kTitleRecordSize bytes each once received
};

inline Global<ResourceFamilyState> ResourceStateHolder;
// Created on first use; lives for the run.
ResourceFamilyState& ResourceStates();
