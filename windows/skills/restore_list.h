// The option of the restoration list (HighLevelSkillOps::ShowRestoreList): a restoration tool
// lists the pieces of bags 1 and 2 of its grade that one of the role's advanced smithing or
// weaving records can restore, and the line the player chooses is sent to the server.
#pragma once

#include <cstdint>

// The list's option: line n (1-based) becomes the entry being restored and is sent.
void ChooseRestoreItem(int32_t line);
