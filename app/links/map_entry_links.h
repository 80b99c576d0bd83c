// The shell's answers to what map entry asks of the windows, and the resumable work it keeps
// across an automatic re-login.
#pragma once

// Installs the map entry's link, the pending action and the own role's tool-work link (whose
// work record goes to the pending action); FreeAllGlobals removes them.
void InstallMapEntryLinks();
// Forgets the stored resumable action (automatic work stopped, a scene effect).
void ClearStoredAction();
