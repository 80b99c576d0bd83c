// The shell's answers to what the own role asks of the game above world/.
#pragma once

// Installs the own role's link; FreeAllGlobals removes it.
void InstallRoleLink();
