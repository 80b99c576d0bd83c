// Placeholder until the HUD's skill places are built.
#include "battle/war/war_hud_skills.h"

#include "base/port.h"

void SkillUsed(int32_t) { NotBuilt("SkillUsed"); }
bool HasForceFor(int32_t) { NotBuilt("HasForceFor"); return false; }
bool CooledDown(int32_t) { NotBuilt("CooledDown"); return false; }
void ClearRangeMarks() { NotBuilt("ClearRangeMarks"); }
