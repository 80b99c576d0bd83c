// The shell's answers to what the item pop-up and the prompts of the game's windows read of the
// stage controller and the handlers.
#pragma once

// Installs them; FreeAllGlobals removes them.
void InstallWindowLinks();
