// The shell's answers to what the scene controller and the world's rules ask of the stage
// controller, the per-role settings and the battle screen above them.
#pragma once

#include <cstdint>

// Installs the scene's and the battle's links; FreeAllGlobals removes them.
void InstallSceneLinks();
