// The shell's answers to what the system buttons, the inventory window and the item pictures
// ask of the game above windows/.
#pragma once

// Installs the item side's link; FreeAllGlobals removes it.
void InstallItemSideLink();
