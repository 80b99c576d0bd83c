// The sub-codes of message 252 that change the battlefield: inner force and the battle flag.
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
#include "battle/war/dota_tables.h"
#include "net/msg_fields.h"

namespace {

// Records [id:4][inner force:4]: the player fighter's and its hero place's.
void RunInnerForces(MsgFieldReader& body, uint8_t) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const int32_t force = body.Int();
    if (!BattleState) continue;
    const DotaFighter found = FindDotaFighter(*BattleState, id);
    if (!found.fighter || found.npc) continue;
    found.fighter->InnerPower = force;
    if (found.fighter->HeroSlot != 0) DotaHeroAt(found.fighter->HeroSlot).InnerForce = force;
  }
}

// [flag:1]: this client thinks for the NPCs while 1; every NPC drops its action and target.
void RunBattleFlag(MsgFieldReader& body, uint8_t) {
  const uint8_t flag = body.Byte();
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  fight.NpcThinker = flag == 1 ? 1 : 0;
  for (Human& npc : fight.Npcs) {
    if (npc.InUse == 0) continue;
    npc.CurrentAction = npc.ActionPhase = 0;
    npc.TargetIndex = -1;
    npc.TargetKind = 0;
  }
}

constexpr DotaCase kFieldMessageCases[] = {{9, RunInnerForces}, {29, RunBattleFlag}};

}  // namespace

std::span<const DotaCase> FieldMessageCases() {
  return kFieldMessageCases;
}
