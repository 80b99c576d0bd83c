#pragma once

// Installs what message 188's handlers reach of the shell: the logistics lists in the shared
// selection list, the per-role switch of the sect-merge invitations and the treasure box window.
void InstallEstateLinks();
