/*
 * Finds the own fighter's mercenary by its link to player slot 0 and changes its stance in the
 * running battle.
 */
#include "battle/stage/mercenary_stance.h"

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/battle_port.h"

void SetOwnMercenaryBehaviour(uint8_t stance) {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  const int32_t master = fight.Players[0].ManId;
  for (int32_t i = 0; i < fight.NpcCount && i < TLUMEK_Fight::kSlots; ++i) {
    Human& npc = fight.Npcs[size_t(i)];
    if (!npc.InUse || npc.LinkId != master) continue;
    npc.AiBehaviour = stance;
    Reach<BattlePort>().SetupAiProfile(i);
    // Copied after SetupAiProfile, as the record would otherwise keep the profile of the old
    // stance.
    npc.AiProfileCopy = fight.AiProfiles[size_t(i)];
    return;
  }
}
