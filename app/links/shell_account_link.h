// The shell's answers to what the account, settings, top-up and game-master windows ask of the
// rest of the game, as far as those parts exist yet.
#pragma once

// Installs them in AccountLink; FreeAllGlobals removes them.
void InstallAccountLink();
