// The program-wide bytes of the overnight rest and of tool use: the rest handlers set them, the
// scene tick raises the own role's values while both rest bytes are set. A tool taken up from
// the shortcut bar blocks tool use until the server answers it; a failed answer blocks it again;
// the composition windows are not drawn while it is blocked.
#pragma once

#include <cstdint>

#include "base/globals.h"

struct RestState {
  uint8_t restActive = 0;
  uint8_t restRegen = 0;
  uint8_t toolUseBlocked = 0;
};

inline Global<RestState> RestStateHolder;

inline RestState& RestStates() {
  if (!RestStateHolder) RestStateHolder.Create();
  return *RestStateHolder;
}
