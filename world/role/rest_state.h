// The program-wide bytes of the overnight rest and of tool use: the rest handlers set them, the
// scene tick raises the own role's values while both rest bytes are set, and the composition
// windows and the quick bar read whether the last tool use failed.
#pragma once

#include <cstdint>

#include "base/globals.h"

struct RestState {
  uint8_t restActive = 0;
  uint8_t restRegen = 0;
  uint8_t toolUseFailed = 0;
};

inline Global<RestState> RestStateHolder;

inline RestState& RestStates() {
  if (!RestStateHolder) RestStateHolder.Create();
  return *RestStateHolder;
}
