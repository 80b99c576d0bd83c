/*
 * Falls back to one function-static object, so the reference outlives the call.
 */
#include "handlers/skill_object_link.h"

SkillObjectHooks& SkillObject() {
  static SkillObjectHooks absent;
  return SkillObjectLink ? *SkillObjectLink : absent;
}
