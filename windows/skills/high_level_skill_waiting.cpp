// The tick steps whose branches are not built yet: each logs its wait once and does nothing.
// A branch that builds its step removes its line here.
#include "base/port.h"
#include "windows/skills/high_level_skill_ops.h"

// Practice (h-85b).
void HighLevelSkillOps::TickPractice() { NotBuilt("TickPractice"); }

// Porter, reminder, buff and timed slots (h-85c).
void HighLevelSkillOps::TickPorter() { NotBuilt("TickPorter"); }

void HighLevelSkillOps::TickReminder() { NotBuilt("TickReminder"); }

void HighLevelSkillOps::TickBuffSlots() { NotBuilt("TickBuffSlots"); }

void HighLevelSkillOps::TickTimedSlots() { NotBuilt("TickTimedSlots"); }

// Worker permit pick (h-85a); the permit window hands it to the cursor.
void OnWorkerTargetChosen() { NotBuilt("OnWorkerTargetChosen"); }
