/*
 * Answers whether a man's id stands in one of the lists PlayerManager holds, and at which place in
 * the ranked one. Nothing is stored here, and without a PlayerManager each answer is false or 0.
 */
#include "world/men/managers/party_marks.h"

#include <algorithm>

#include "world/men/man.h"
#include "world/men/managers/player_manager.h"

namespace {

template <typename List>
bool Holds(const List& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

bool IsPartyMarkA(int32_t manId) {
  return PlayerManager && Holds(PlayerManager->topIds, manId);
}
bool IsPartyMarkB(int32_t manId) {
  return PlayerManager && Holds(PlayerManager->specialIds, manId);
}
bool IsPartyMarkBOf(const Twb_Man& man) {
  return IsPartyMarkB(man.Id());
}

int32_t GetPartyMarkRank(int32_t manId) {
  if (!PlayerManager) return 0;
  const auto& ranked = PlayerManager->rankedIds;
  const auto at = std::find(ranked.begin(), ranked.end(), manId);
  // The place counts from 1 so that 0 can mean absent: an id in the third entry gives 2 + 1 = 3.
  return at == ranked.end() ? 0 : int32_t(at - ranked.begin()) + 1;
}

bool IsInPartyMarkList(int32_t manId) {
  return PlayerManager && Holds(PlayerManager->openIds, manId);
}
