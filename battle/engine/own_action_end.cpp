// The end of the own fighter's action, the cancel of a pending command, the jump range and the
// escape item's forced result.
#include <cmath>
#include <cstdint>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/command_checks.h"
#include "world/role/own_role.h"
#include "world/skills/skill_records.h"

namespace {

constexpr uint8_t kEscapeResult = 6, kEscapeSteps = 8;

// The commands that repeat by themselves when the game setting asks for it.
bool Repeatable(uint8_t c) {
  return InSpan(c, 1, 6) || InSpan(c, 17, 20) || InSpan(c, 22, 25) || c == 27;
}

// The jump range by lightness tier 0..5 and level: the first band holding the level wins.
uint8_t JumpRangeFor(int32_t tier, int32_t level) {
  struct Band {
    int32_t last;
    uint8_t range;
  };
  static constexpr Band kTiers[6][6] = {
      {{30, 1}, {60, 2}, {600, 3}},
      {{25, 1}, {50, 2}, {75, 3}, {600, 4}},
      {{20, 2}, {50, 3}, {600, 4}},
      {{20, 2}, {50, 3}, {75, 4}, {600, 5}},
      {{20, 2}, {40, 3}, {60, 4}, {600, 5}},
      {{20, 1}, {40, 2}, {60, 3}, {80, 4}, {99, 6}, {600, 8}},
  };
  if (tier < 0 || tier > 5 || level < 1) return 0;
  for (const Band& b : kTiers[tier])
    if (b.last != 0 && level <= b.last) return b.range;
  return 0;
}

// The lightness tier of the art: its attribute record's class, to the nearest whole number.
int32_t LightnessTier(int32_t skill) {
  if (skill >= 9999) return 1;
  const KFAtrRec* record = SkillAttributeRecord(skill);
  return record ? int32_t(std::lround(record->growthA)) : 0;
}

}  // namespace

void TLUMEK_Fight::FinishOwnAction(bool resetGauge) {
  Human& own = Players[0];
  const bool firearmReady =
      OwnManWithFirearm(own) && own.EffectObjectA && own.EffectObjectA->Running != 0;
  if (firearmReady && PendingCommand == 3) return;
  if (resetGauge) {
    if (Repeatable(PendingCommand)) NotBuilt("AutoRepeatOption");
    own.Gauge = 0;
    ActionTime = int32_t(ResultTimer.ElapsedMs());
  }
  PendingCommand = 0;
}

void TLUMEK_Fight::CancelCommand() {
  RangeMarked = SkillActed = SkillActedToo = MoveMarked = MoveOrdered = MoveOrderedToo = 0;
  CommandInProgress = RangeMarkedToo = ItemActed = 0;
  if (JoinMode != 6) ReadyPrompt = 1;
  PendingCommand = 0;
  CommandStage = 0;
  MarkRange(kMarkClear, 0);
  AimedItem = 0;
  NotBuilt("RolePendingChoice");
}

void TLUMEK_Fight::ComputeJumpRange() {
  Human& own = Players[0];
  const uint16_t skill = wb_Role1 ? wb_Role1->martialSlots[Twb_Role::kLightBodySlot] : 0;
  const int32_t level = wb_Role1 && skill != 0 ? wb_Role1->GetSkillLevel(skill) : 0;
  own.JumpRange = JumpRangeFor(LightnessTier(skill), level);
  // The heavy charm 27173 worn halves the jump once.
  if (OwnRoleWears(27173) && own.JumpRange > 1) own.JumpRange /= 2;
}

void TLUMEK_Fight::CheckForcedResult() {
  if (EscapeCountdown < kEscapeSteps) return;
  SetResultCode(kEscapeResult);
  ForceResult = 1;
  UpdateResult();
  EscapeCountdown = 0;
}
