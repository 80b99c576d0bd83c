#include "windows/skills/high_level_skill_answers.h"

#include "windows/skills/high_level_skill_ops.h"
#include "world/scene/services/high_level_skill.h"

namespace {

// The operations on the scene's controller; none while it does not exist.
std::optional<HighLevelSkillOps> Ops() {
  if (!HighLevelSkillController) return std::nullopt;
  return HighLevelSkillOps(*HighLevelSkillController);
}

}  // namespace

// ---- Work, exploration, permits, checks, the tick (h-85a) ----

void HighLevelSkillAnswers::TickAdvancedSkill() {
  if (auto ops = Ops()) ops->Tick();
}

// ---- Practice and gear bonuses (h-85b) ----

// ---- Repair, restoration, porter, slots, storage (h-85c) ----

// ---- Radar, permits window, stove, crystal refining (h-85d) ----
