// The resumable work the shell keeps across an automatic re-login: the pending action installed
// for the map entry's capture, and clearing it.
#pragma once

// Installs the map entry's link, the pending action and the own role's tool-work link (whose
// work record goes to the pending action); FreeAllGlobals removes them.
void InstallMapEntryLinks();
// Forgets the stored resumable action (automatic work stopped, a scene effect).
void ClearStoredAction();
void ForgetStoredActionKind();
