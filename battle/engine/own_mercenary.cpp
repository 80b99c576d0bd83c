// The own mercenary's fighter takes the action mode the player set for it.
#include "battle/engine/battle_state.h"
#include "ui/ports/battle_port.h"

namespace {

constexpr int32_t kMercenaryKind = 38179;

}  // namespace

void TLUMEK_Fight::SetOwnMercenaryBehaviour(uint8_t mode) {
  const int32_t master = Players[0].ManId;
  for (int32_t i = 0; i < NpcCount && i < kSlots; ++i) {
    Human& npc = Npcs[size_t(i)];
    if (!npc.InUse || npc.NpcKind != kMercenaryKind || npc.LinkId != master) continue;
    npc.AiBehaviour = mode;
    Reach<BattlePort>().SetupAiProfile(i);
    return;
  }
}
