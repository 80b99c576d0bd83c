// The marked-man lists of the party message, as the man drawing asks them: list A (the three
// top players), list B (the three ranking holders), the rank list of four and the open list.
#pragma once

#include <cstdint>

class Twb_Man;

bool IsPartyMarkA(int32_t manId);
bool IsPartyMarkB(int32_t manId);
bool IsPartyMarkBOf(const Twb_Man& man);
// 1-4: the place of the id in the rank list; 0 when absent.
int32_t GetPartyMarkRank(int32_t manId);
bool IsInPartyMarkList(int32_t manId);
