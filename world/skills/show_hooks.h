// What the skill shows ask of the joint-attack light and the show caption, which are built
// beside them: the code of those two effects fills the hooks. An empty hook logs its name once
// and does nothing.
#pragma once

#include <cstdint>

struct SkillShowHooks {
  // The light, when it exists and is playing, is drawn at this point from now on.
  void (*aimLight)(int32_t x, int32_t y) = nullptr;
  // Makes the show caption when there is none.
  void (*makeCaption)() = nullptr;
};
inline SkillShowHooks ShowHooks;

// Every additive page drawing aims the light at its light point.
void AimCooperateLight(int32_t x, int32_t y);
// Every start of a skill show.
void MakeShowCaption();
