// The shell's answers to what the mail handlers ask of the mail windows and the bird.
#pragma once

// Installs the mail hooks; FreeAllGlobals removes them.
void InstallMailLinks();
