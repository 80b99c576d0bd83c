/*
 * Copies a man's extra status bytes into his fighter's Statuses from entry 21 on, after
 * TakeStatusWord in PlaceOther, so they override the word's bits there.
 */
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_receiver.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {
constexpr size_t kFirstCopiedStatus = 21;  // the man's bytes for statuses 21..27
}  // namespace

void CopyManStatuses(int32_t slot) {
  if (!BattleState || !ManManager || slot < 0 || slot >= BattleFighters::kSlots) return;
  Human& fighter = BattleState->Players[size_t(slot)];
  const Twb_Man* man = ManManager->GetManById(fighter.ManId);
  if (!man) return;
  for (size_t i = 0; i < man->extraStatuses.size(); ++i) {
    const uint8_t value = man->extraStatuses[i];
    // A byte above 1 leaves the fighter's status as it was.
    if (value <= 1) fighter.Statuses[kFirstCopiedStatus + i] = value;
  }
}
