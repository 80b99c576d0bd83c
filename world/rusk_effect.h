// One effect of a scripted event as the scene's queue holds it: what kind of work it does (0 to
// 35) and its entry in the event pack's effect table (0 to 3199). The event pack fills it.
#pragma once

#include <cstdint>

struct TRusk_Effect {
  int32_t kind = 0;
  int32_t index = 0;
};
