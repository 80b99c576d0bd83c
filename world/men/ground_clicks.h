// The shell's hand on the ground items and relics of the map: the press on one under the mouse
// and the release of the one the cursor carries.
#pragma once

// A press on the ground item or relic under the mouse; nothing for other objects.
void PressGroundObject(void* object);
// The carried ground item or relic let go over `underMouse`; nothing for other objects.
void ReleaseGroundObject(void* carried, const void* underMouse);
