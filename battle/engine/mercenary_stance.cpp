/*
 * Finds the NPC linked to the own fighter by his man id and switches its stance in the running
 * battle.
 */
#include "battle/engine/mercenary_stance.h"

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/battle_port.h"

int32_t OwnMercenarySlot(const TLUMEK_Fight& fight) {
  const int32_t master = fight.Players[0].ManId;
  for (int32_t i = 0; i < fight.NpcCount && i < TLUMEK_Fight::kSlots; ++i) {
    const Human& npc = fight.Npcs[size_t(i)];
    if (npc.InUse && npc.LinkId == master) return i;
  }
  return -1;
}

void SetOwnMercenaryBehaviour(uint8_t stance) {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  const int32_t slot = OwnMercenarySlot(fight);
  if (slot < 0) return;
  Human& npc = fight.Npcs[size_t(slot)];
  npc.AiBehaviour = stance;
  Reach<BattlePort>().SetupAiProfile(slot);
  // Copied only after the rebuild, which reads the new stance; an earlier copy would keep the old
  // profile.
  npc.AiProfileCopy = fight.AiProfiles[size_t(slot)];
}
