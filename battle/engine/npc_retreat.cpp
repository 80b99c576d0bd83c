// The NPC kind that flees once its life is down to a fifth.
#include "battle/engine/battle_state.h"

namespace {

constexpr int32_t kRetreatingKind = 60393;
constexpr uint8_t kFleeingStance = 7;

}  // namespace

void TLUMEK_Fight::CheckNpcRetreat(int32_t slot) {
  if (slot < 0 || slot >= kSlots) return;
  Human& npc = Npcs[size_t(slot)];
  if (npc.NpcKind != kRetreatingKind || npc.Life > npc.MaxLife / 5) return;
  if (npc.AiBehaviour == kFleeingStance) return;
  npc.AiBehaviour = kFleeingStance;
  SetupAiProfile(slot);
  npc.AiProfileCopy = AiProfiles[size_t(slot)];
}
