// The tick steps whose branches are not built yet: each logs its wait once and does nothing.
// A branch that builds its step removes its line here.
#include "base/port.h"
#include "windows/skills/high_level_skill_ops.h"

// Practice (h-85b).
void HighLevelSkillOps::TickPractice() {
  NotBuilt("TickPractice");
}
