// Start-up of the answers: every subsystem's installer of its port's answers, and the shell's
// other hooks (the re-login capture, the hosted table games, the music window's scene kind).
#pragma once

// Installs both links; FreeAllGlobals removes them.
void InstallGameLinks();
