/*
 * Looks up the link at each call, so a later installation takes effect.
 */
#include "world/men/followers/high_level_skill_link.h"

HighLevelSkillGameLink& HighLevelSkill() {
  static HighLevelSkillGameLink defaults;
  return HighLevelSkillLink ? *HighLevelSkillLink : defaults;
}
