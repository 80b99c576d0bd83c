// The shell's answers to what the widget kit and the transport ask of the game above them:
// the stage, the scene's kind, the connection, the walk limit and the message log.
#pragma once

// Installs both links; FreeAllGlobals removes them.
void InstallGameLinks();
