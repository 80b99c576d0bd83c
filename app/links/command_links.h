// The shell's answers to what the command panel asks of the game.
#pragma once

// Installs the command panel's link; FreeAllGlobals removes it.
void InstallCommandLink();
