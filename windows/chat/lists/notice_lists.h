// The procedures of three small lists: the death-notice query (notices of being killed or of
// killing, from the client settings), the two time queries, and the answer to a role deletion
// that the server has scheduled.
#pragma once

#include <cstdint>
#include <string>

class TVorn_Form;

// Line 1 fills the list with the notices of being killed, line 2 with those of killing.
void DeathNoticeKindChosen(TVorn_Form& list, int32_t line);
// Line 1 asks the anti-addiction play time, line 2 the offline self-training time left.
void ChooseTimeQuery(int32_t line);
// The list that tells the date of a scheduled role deletion; its line 4 cancels it.
void ShowRoleDeletionList(TVorn_Form& list, const std::string& date);
void RoleDeletionChosen(int32_t line);
