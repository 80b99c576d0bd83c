// The developer trace of the battle messages: lines go to the battle debug log only while the
// own fighter's id is one of the traced role ids (none by default).
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

inline std::vector<int32_t> TracedBattleRoles;

inline bool TracesBattle(int32_t ownFighterId) {
  return std::find(TracedBattleRoles.begin(), TracedBattleRoles.end(), ownFighterId) !=
         TracedBattleRoles.end();
}
