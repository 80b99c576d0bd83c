// The war HUD's own chat line and its channels.
#pragma once

class Twb_Form;

// The chat line, the channel pop-up button and the channel button, made on the HUD.
void CreateWarChatControls(Twb_Form& hud);
