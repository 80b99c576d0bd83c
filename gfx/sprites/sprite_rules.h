// The per-sprite drawing rules every sprite drawer applies after lifting the foot point: forced
// action, direction and frame, fixed position shifts, pictures cycling through sub-pictures,
// and fixed pictures that get no shadow.
#pragma once

#include <cstdint>

// Advanced by every draw of a cycling sprite; shared by all of them.
inline int32_t SpriteCycleCounter = 0;

// Changes the arguments in place; true for a fixed picture. Shifts marked as scaling enter at
// three quarters when FullScale is false.
bool ApplySpriteRules(int32_t& X, int32_t& Y, int32_t& Sprite, int32_t& Action, int32_t& Direction,
                      int32_t& Frame, bool FullScale);
