// The sub-codes of message 252 that move fighters and show short effects over them: the miss
// label.
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
#include "net/msg_fields.h"

namespace {

constexpr int32_t kMissLabelDx = 110, kMissLabelDy = -12;

// [id:4]: "未命中" over the fighter.
void RunMissLabel(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  if (!BattleState || BattleState->SlotCount == 0) return;
  const DotaFighter found = FindDotaFighter(*BattleState, id);
  if (!found.fighter) return;
  Human& h = *found.fighter;
  h.MissLabelOn = 1;
  h.MissLabelText = "未命中";
  h.MissLabelX = h.PosX + kMissLabelDx;
  h.MissLabelY = h.PosY + kMissLabelDy;
}

constexpr DotaCase kPositionCases[] = {{45, RunMissLabel}};

}  // namespace

std::span<const DotaCase> PositionCases() {
  return kPositionCases;
}
