// The object under the mouse pointer, claimed by the hit-testing draws of a frame: the last
// claim (the topmost object drawn) wins. The window manager reads and clears it every frame.
#pragma once

#include <cstdint>

inline void* MouseOver = nullptr;

// The pointer's last position on the 800x600 surface, stored by the window manager; the
// drawing of figures copies it for its own hit test.
inline int32_t MouseX = 0;
inline int32_t MouseY = 0;
