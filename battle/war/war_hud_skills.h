// The war HUD's skill places as the keys, clicks and server messages use them: cool-downs,
// inner force and the field's range marks.
#pragma once

#include <cstdint>

// The skill number of place 1..4 of the viewed hero (its level-1 entry names the skill); 0
// without a HUD or a viewed hero.
int32_t SkillPlaceId(int32_t place);
// A skill of the own hero was cast: the first place holding it starts its cool-down.
void SkillUsed(int32_t skill);
// The viewed hero has the inner force place 1..4 costs; else a notice.
bool HasForceFor(int32_t place);
// Place 1..4 has cooled down and the own fighter may act in this war.
bool CooledDown(int32_t place);
// Every cell's range marks and the battle's mark flag cleared.
void ClearRangeMarks();
