// Messages 247 (an NPC's AI behaviour) and 248 (the levels of carriage NPCs).
#include <optional>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/npc_arrivals.h"

namespace {
// Four bytes of id, two of level, one of AI behaviour.
constexpr size_t kLevelRecord = 7;
}  // namespace

void Receive247(TLUMEK_Fight& state, const BattleMessage& m) {
  const int32_t id = m.Long(0);
  const int32_t slot = NpcSlotOf(m, id);
  if (Human* npc = FindNpcFighter(state, m, id)) npc->AiBehaviour = m.Byte(4);
  // Rebuilt whether the slot matched or not.
  RefreshAiProfile(state, slot);
}

void Receive248(TLUMEK_Fight& state, const BattleMessage& m) {
  // Bytes too few for a whole record are ignored: 16 bytes give records at 0 and 7, and the last 2
  // go unread.
  for (size_t at = 0; at + kLevelRecord <= m.Size(); at += kLevelRecord) {
    const int32_t id = m.Long(at);
    const int32_t slot = NpcSlotOf(m, id);
    Human* npc = FindNpcFighter(state, m, id);
    if (!npc) continue;
    npc->Level = m.Word(at + 4);
    npc->AiBehaviour = m.Byte(at + 6);
    // A missing owner or carriage falls back to the name of the NPC's kind.
    const std::optional<std::string> carriage = OwnerCarriageName(npc->LinkId);
    npc->Name = carriage ? *carriage : NpcTableValuesOf(npc->NpcKind).Name;
    // Needs the new level first: level 10 gives 10 * 50 + 100 = 600.
    npc->MaxLife = CarriageMaxLife(npc->Level);
    // Comes last, so the profile is rebuilt with the new behaviour.
    RefreshAiProfile(state, slot);
  }
}
