// Placeholder until the HUD's chat line is built.
#include "battle/war/war_hud_chat.h"

#include "base/port.h"

void CreateWarChatControls(Twb_Form&) { NotBuilt("CreateWarChatControls"); }
