// The object under the mouse pointer, claimed by the hit-testing draws of a frame: the last
// claim (the topmost object drawn) wins. The window manager reads and clears it every frame.
#pragma once

inline void* MouseOver = nullptr;
