// The music window's reader of the scene's kind, set by the shell.
#pragma once

#include <cstdint>

// Installs the scene's and the battle's links; FreeAllGlobals removes them.
void InstallSceneLinks();
