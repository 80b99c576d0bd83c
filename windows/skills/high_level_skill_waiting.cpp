// The tick steps whose branches are not built yet: each logs its wait once and does nothing.
// A branch that builds its step removes its line here.
#include "base/port.h"
#include "windows/skills/high_level_skill_ops.h"

// Porter, reminder, buff and timed slots (h-85c).
void HighLevelSkillOps::TickPorter() {
  NotBuilt("TickPorter");
}

void HighLevelSkillOps::TickReminder() {
  NotBuilt("TickReminder");
}

void HighLevelSkillOps::TickBuffSlots() {
  NotBuilt("TickBuffSlots");
}

void HighLevelSkillOps::TickTimedSlots() {
  NotBuilt("TickTimedSlots");
}
