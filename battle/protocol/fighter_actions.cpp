// Message 215: what a fighter does next: the action, its skill, its cells and the facing.
#include <cstdint>
#include <limits>
#include <string>

#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"

namespace {

constexpr size_t kActionIdAt = 0, kActionKindAt = 4, kActionPhaseAt = 5, kActionSkillAt = 6,
                 kActionValueAt = 10, kActionAimYAt = 11, kActionAimXAt = 12, kActionTargetYAt = 13,
                 kActionTargetXAt = 14, kActionDirectionAt = 15;
constexpr uint8_t kActionPlayersSpecial = 16, kActionSpecialAttack = 3;
constexpr uint8_t kActionLastDirection = 7;

// The arena maps of battle kind 14 (by map number div 100) count the players' actions.
bool CountsActions(const TLUMEK_Fight& state) {
  const int32_t group = state.MapId / 100;
  return state.BattleKind == 14 && (group == 3802 || group == 3803 || group == 3809);
}

// Cells and the facing index tables, so a value that fits none ends the message before the
// fighter changes (a cut message keeps the fields before the cut; those are checked here too).
void RefuseBadActionValues(const BattleMessage& message) {
  for (size_t at = kActionAimYAt; at <= kActionTargetXAt && at < message.Size(); ++at)
    message.CellByte(at);
  if (kActionDirectionAt < message.Size() &&
      message.Byte(kActionDirectionAt) > kActionLastDirection)
    message.Fail("facing " + std::to_string(message.Byte(kActionDirectionAt)));
}

// The fields after the action kind, in the message's order; a missing byte ends the message
// with the fields before it set.
void ReadActionFields(Human& h, const BattleMessage& message) {
  h.ActionPhase = message.Byte(kActionPhaseAt);
  h.AttackSkill = message.Long(kActionSkillAt);
  h.ReachShape = message.Byte(kActionValueAt);
  h.AimCellY = message.Byte(kActionAimYAt);
  h.AimCellX = message.Byte(kActionAimXAt);
  h.TargetCellY = message.Byte(kActionTargetYAt);
  h.TargetCellX = message.Byte(kActionTargetXAt);
  h.Direction = message.Byte(kActionDirectionAt);
}

}  // namespace

void Receive215(TLUMEK_Fight& state, const BattleMessage& message) {
  const int32_t id = message.Long(kActionIdAt);
  RefuseBadActionValues(message);
  if (IsNpcFighterId(id)) {
    Human* npc = FindNpcFighter(state, message, id);
    if (!npc) return;
    npc->ActionCode = 0;
    npc->CurrentAction = message.Byte(kActionKindAt);
    ReadActionFields(*npc, message);
    npc->Gauge = 0;
    return;
  }
  const int32_t slot = FindListedPlayer(state, id);
  if (slot < 0) return;
  Human& h = state.Players[size_t(slot)];
  if (CountsActions(state)) {
    if (h.ActionCount == std::numeric_limits<int32_t>::max()) message.Fail("action count");
    ++h.ActionCount;
  }
  if (h.StageFlagA) h.StageFlagB = 1;
  if (slot != 0) h.ActionCode = 0;
  const uint8_t kind = message.Byte(kActionKindAt);
  // Players show the special action as the special attack.
  h.CurrentAction = kind == kActionPlayersSpecial ? kActionSpecialAttack : kind;
  ReadActionFields(h, message);
}
