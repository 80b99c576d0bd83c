// What some server messages change of the running battle's fighters and of the own role's worn
// tools: fighter marks, condition words and status groups, and the firearm and kite that broke
// and are replaced. Outside a battle the fighter operations do nothing.
#pragma once

#include <cstdint>
#include <string_view>

// The first player fighter with the man id takes the mark (2 is stored as 0). In the contest
// battles (kinds 6, 18, 10, 32) only the contest's refusal is shown.
void ApplyFighterMark(int32_t manId, uint8_t value);
// The first player fighter with the man id: status word `index` (21-27) := 1 for value 1, else 0.
void SetFighterCondition(int32_t manId, uint8_t value, int32_t index);
// Every player fighter marked 1 becomes 2; in the contest battles only the refusal is shown.
void PromoteFighterMarks();
// Records [kind:1][fighter id:4][value:4] to the end: an NPC fighter's group 1, or a player
// fighter's group of kind 1, 2, 3 or 24. A negative id or value, or a cut record, is a
// RangeError after the records before it were applied.
void ApplyFighterStatusValues(std::string_view payload);
// [broken id:2][value:2][variant:1][replacement id:2][value:2][variant:1], only in a battle: the
// firearm of equipment slot 6 is given back and removed, and the replacement (id 0: none,
// "火枪已损坏") worn.
void ReplaceBrokenFirearm(std::string_view payload);
// The byte 0, or [replacement id:2][value:2][variant:1]: the kite of equipment slot 3 likewise,
// with or without a battle ("风筝已损坏" without a replacement).
void ReplaceBrokenKite(std::string_view payload);
