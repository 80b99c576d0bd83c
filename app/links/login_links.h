// The shell's answers to what the login handlers ask of the stage controller, the main window
// and the account windows.
#pragma once

// Installs them in StageHooksLink; FreeAllGlobals removes them.
void InstallLoginLinks();
