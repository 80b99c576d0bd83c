// The shell's answer to what the prompts of the game's windows read of the handlers: the
// forbidden-word test.
#pragma once

// Installs it; FreeAllGlobals removes it.
void InstallWindowLinks();
