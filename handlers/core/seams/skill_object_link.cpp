/*
 * Falls back to one function-static object, built on first call, while unlinked.
 */
#include "handlers/core/seams/skill_object_link.h"

SkillObjectHooks& SkillObject() {
  static SkillObjectHooks absent;
  return SkillObjectLink ? *SkillObjectLink : absent;
}
