// The shell's answer to what the account windows ask of the desktop: the browser for a web page.
#pragma once

// Installs it in AccountLink; FreeAllGlobals removes it.
void InstallAccountLink();
