/*
 * Stores a headquarters level by kind, ignoring kinds outside 1 to 4.
 */
#include "world/scene/services/high_level_skill.h"

void Tmev_HighLevelSkill::SetHeadquartersLevels(uint8_t kind, uint8_t level) {
  if (kind >= 1 && kind <= kHeadquartersKinds) headquartersLevels[kind] = level;
}
