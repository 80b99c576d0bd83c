// The shell's answers to what the map drawing and the map view ask of the game above world/:
// the per-role settings.
#pragma once

// Installs them in MapLink; FreeAllGlobals removes them.
void InstallMapLink();
