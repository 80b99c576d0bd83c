// The command panel's continuations around skills and martial arts that the other windows hand
// to their picks and questions: the talisman-removing skills' target picks and the answer to
// the question whether to record a martial art.
#pragma once

#include <cstdint>

// The skills' service sub-codes: the first skill's pick asks with 12, the second's with 23.
inline constexpr uint8_t kFirstSkillPick = 12, kSecondSkillPick = 23;

// The man under the mouse, when there is one: a known player's name is kept as the panel's
// pending text, and the server is asked with the sub-code and his id.
void SkillTargetPicked(uint8_t subCode);
// OK: [152][5]; cancel: nothing.
void RecordMartialConfirmed(bool confirmed);
