// The shell's answers to what the scene controller and the world's rules ask of the stage
// controller, the per-role settings and the battle screen above them.
#pragma once

#include <cstdint>

// The number of the running battle as its enter-battle message gave it; 0 without a battle.
int32_t RunningBattleNumber();

// Installs the scene's and the battle's links; FreeAllGlobals removes them.
void InstallSceneLinks();
