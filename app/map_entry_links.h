// The shell's answers to what map entry asks of the windows, and the resumable work it keeps
// across an automatic re-login.
#pragma once

// Installs the map entry's link and the pending action; FreeAllGlobals removes them.
void InstallMapEntryLinks();
