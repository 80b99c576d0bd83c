// The controller's step in every frame of the scene's tick, in its fixed order.
#include "windows/skills/high_level_skill_ops.h"

void HighLevelSkillOps::Tick() {
  TickPorter();
  TickPractice();
  TickReminder();
  TickBuffSlots();
  TickTimedSlots();
}
