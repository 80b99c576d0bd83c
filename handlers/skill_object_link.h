// The advanced-skill object of the martial-arts subsystem, as the ground, map-entry and resume
// handlers use it. That subsystem installs it in SkillObjectLink; until it does the object is
// absent and the defaults below change and report nothing.
#pragma once

#include <cstdint>

#include "base/globals.h"

class SkillObjectHooks {
 public:
  virtual ~SkillObjectHooks() = default;

  // The bonus counter tied to one of the bonus items (58396, 58397, 58398, 37147) moves by delta.
  virtual void AddItemBonus(uint16_t /*itemId*/, int32_t /*delta*/) {}
};

inline Global<SkillObjectHooks> SkillObjectLink;

// The installed object, or the absent one.
SkillObjectHooks& SkillObject();
