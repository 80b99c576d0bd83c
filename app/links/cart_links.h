// The shell's answers to what the own role's ride asks of the buttons and windows.
#pragma once

class TVorn_Cart;

void InstallCartLinks();
// The scene's vehicle under the mouse, when the object is one.
TVorn_Cart* CartOfObject(const void* object);
