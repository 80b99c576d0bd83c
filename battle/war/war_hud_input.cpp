// Placeholder until the HUD's input is built.
#include "battle/war/war_hud_input.h"

#include "base/port.h"

void WarHudKeyPressed(uint16_t) { NotBuilt("WarHudKeyPressed"); }
void WarHudMouseDown(int32_t, int32_t) { NotBuilt("WarHudMouseDown"); }
void WarHudRightMouseDown(int32_t, int32_t) { NotBuilt("WarHudRightMouseDown"); }
void LeaveLearnMode() { NotBuilt("LeaveLearnMode"); }
