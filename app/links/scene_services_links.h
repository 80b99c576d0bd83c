// The shell's part of the scene services hook: what the shell and the windows already built
// answer for the effect interpreter and the game host; the rest stays with the hook's defaults.
#pragma once

void InstallSceneServicesLink();
