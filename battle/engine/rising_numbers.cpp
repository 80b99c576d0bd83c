// A number rising over a fighter: the first idle of its four slots starts with it.
#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kNpcSlotSpan = 100000;

}  // namespace

void TLUMEK_Fight::StartRisingNumber(int32_t fighterId, int32_t value) {
  Human* fighter = nullptr;
  if (fighterId >= kNpcIdBase) {
    const int32_t slot = (fighterId % kNpcIdBase) / kNpcSlotSpan;
    if (slot < kSlots && Npcs[size_t(slot)].InUse && Npcs[size_t(slot)].ManId == fighterId)
      fighter = &Npcs[size_t(slot)];
  } else {
    const int32_t index = FindPlayerById(fighterId);
    if (index >= 0) fighter = &Players[size_t(index)];
  }
  if (!fighter) return;
  for (size_t i = 0; i < fighter->RiseStep.size(); ++i) {
    if (fighter->RiseStep[i] != 0) continue;
    fighter->RiseStep[i] = 1;
    fighter->RiseValue[i] = value;
    return;
  }
}
