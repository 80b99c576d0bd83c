// The animation clock: every 75 ms frame advances the fighters' 8-frame cycles; a cycle's end
// moves each action show to its next phase, puts up the skill's name, reports the own and the
// hosted NPCs' hits and ends finished actions.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/unreported_strikes.h"
#include "world/role/rules/text_checks.h"
#include "world/skills/kf_manager.h"

namespace {

constexpr uint32_t kFrameMs = 75;
constexpr int32_t kCycleFrames = 8;
constexpr uint8_t kHitReport = 223;
constexpr size_t kLabelBytes = 30;
constexpr uint8_t kSpecialAttack = 3, kHiddenWeapon = 4;
// The values of ActionPhase. A cycle's end moves 1 to 2 and 3 to 4, and 4 ends the action; the
// clock leaves 2 alone, so the step to 3 must come from elsewhere.
constexpr uint8_t kStarted = 1, kWaitingForShow = 2, kEffectShown = 3, kFinished = 4;
constexpr uint8_t kFlashEnd = 13;

enum class Side { Own, Player, Npc };

std::string LabelText(const TLUMEK_Fight& s, const Human& h, Side side) {
  if (s.BattleKind == 15) return "丢置炸弹";
  const int32_t art = h.AttackSkill / 100;
  if (h.CurrentAction == kHiddenWeapon && (art == 3607 || art == 3616)) return "生死符";
  if (side == Side::Npc && (h.AttackSkill == 385901 || h.AttackSkill == 385801)) return {};
  return CutText(SkillData().GetKFName(h.AttackSkill), kLabelBytes);
}

void StartLabel(const TLUMEK_Fight& s, Human& h, Side side) {
  h.SkillLabelStep = 1;
  h.SkillLabelId = h.AttackSkill;
  h.SkillLabel = LabelText(s, h, side);
  const int32_t length = int32_t(h.SkillLabel.size());
  // The length is in bytes, and the shift left grows with it to centre the name: 12 bytes put the
  // own label at PosX + 68 and an NPC's at PosX + 63.
  h.SkillLabelX = side == Side::Own      ? h.PosX + 152 - 7 * length
                  : side == Side::Player ? h.PosX + 153 - 7 * length
                                         : h.PosX + 153 - 15 * length / 2;
  h.SkillLabelY = h.PosY + 32;
}

// Runs right after the phase was raised, so a special attack is reported on the step from 1 to 2
// and not again on 3 to 4. Other players' hits are not reported here.
void ReportHit(const TLUMEK_Fight& s, const Human& h, Side side, int32_t slot) {
  const bool special = h.CurrentAction == kSpecialAttack && h.ActionPhase == kWaitingForShow;
  if (side == Side::Own) {
    const bool report = s.IsObjectiveBattle()
                            ? h.CurrentAction >= 2 && h.CurrentAction <= 6 && s.HitSent == 0
                            : special;
    if (report) SendBattleCommand(kHitReport, 0, 0);
  } else if (side == Side::Npc && s.NpcThinker != 0 && special && !StrikeUnreported(h.NpcKind)) {
    SendBattleCommand(kHitReport, 1, slot);
  }
}

// Clearing CurrentAction is what lets an NPC strike again, as StrikeGated refuses while it is
// nonzero.
void EndAction(TLUMEK_Fight& s, Human& h, Side side) {
  h.ActionPhase = 0;
  h.CurrentAction = 0;
  h.AimCellX = h.AimCellY = 0;
  h.TargetCellX = h.TargetCellY = 0;
  h.TargetCellX2 = h.TargetCellY2 = 0;
  h.AttackSkill = 0;
  if (side == Side::Player) return;
  h.AttackSkillLevel = 0;
  if (side == Side::Npc) return;
  s.MarkRange(3, 0);  // the own move and attack ranges from the cell the action ended on
  h.Reach = h.Reach2 = 0;
}

void RunFlash(uint8_t& counter) {
  if (counter == 0) return;
  if (++counter >= kFlashEnd) counter = 0;
}

// At most one cycle ends per call and surplus frames are dropped: tick 6 plus 5 frames goes to 0,
// not 3, and the phase moves one step. The label starts before the phase is raised because it
// needs phase 1. The flash counters step once per call, whatever the frame count.
void Animate(TLUMEK_Fight& s, Human& h, Side side, int32_t slot, int32_t frames) {
  h.AnimTick += frames;
  if (h.AnimTick >= kCycleFrames) {
    h.AnimTick = 0;
    if (h.ActionPhase == kStarted && h.SkillLabelStep == 0) StartLabel(s, h, side);
    if (h.ActionPhase == kStarted || h.ActionPhase == kEffectShown) {
      ++h.ActionPhase;
      ReportHit(s, h, side, slot);
    } else if (h.ActionPhase == kFinished) {
      EndAction(s, h, side);
    }
  }
  h.AnimFrame = uint8_t(h.AnimTick);
  RunFlash(h.HurtEffect);
  RunFlash(h.HealEffect);
}

}  // namespace

// Only whole frames count and the remainder is lost at the restart: 160 ms gives 2 frames. A
// forced call before 75 ms passes 0 frames but still steps the flashes and restarts the timer.
void TLUMEK_Fight::AdvanceAnimation(bool forced) {
  const uint32_t elapsed = MoveTimer.ElapsedMs();
  if (elapsed <= kFrameMs && !forced) return;
  const int32_t frames = int32_t(elapsed / kFrameMs);
  // Keeps the largest frame count seen, capped at 255 to fit the byte.
  MaxFramesPerTick = uint8_t(std::clamp<int32_t>(frames, MaxFramesPerTick, 255));
  if (Players[0].InUse != 0) Animate(*this, Players[0], Side::Own, 0, frames);
  for (int32_t i = 1; i < std::min<int32_t>(PlayerCount, kSlots); ++i) {
    if (Players[size_t(i)].InUse != 0) Animate(*this, Players[size_t(i)], Side::Player, i, frames);
  }
  for (int32_t i = 0; i < std::min<int32_t>(NpcCount, kSlots); ++i) {
    if (Npcs[size_t(i)].InUse != 0) Animate(*this, Npcs[size_t(i)], Side::Npc, i, frames);
  }
  AnimFrameCount += frames;
  if (CursorBlink != 0 && ++CursorBlink > 3) CursorBlink = 0;
  MoveTimer.Restart();
}
