// Values the command panel keeps for other windows: the service-reply flag, set while a letter
// goes to the customer service, and the spar state of a pending invitation.
#pragma once

#include <cstdint>

#include "base/globals.h"

struct CommandPanelValues {
  bool serviceReply = false;
  uint8_t sparState = 0;
};

inline Global<CommandPanelValues> PanelValues;

inline CommandPanelValues& Panel() {
  if (!PanelValues) PanelValues.Create();
  return *PanelValues;
}
