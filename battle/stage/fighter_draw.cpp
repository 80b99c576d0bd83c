// One fighter of the merged list into the frame picture: its strokes, then a player's timed man
// effects; a mercenary in its owner's look.
#include <cstdint>

#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_looks.h"
#include "battle/stage/fighter_plan.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/man_overlays.h"
#include "world/role/own_role_id.h"

namespace {

constexpr uint8_t kTintedMercenary = 7;

// A visible player's man runs his timed effects and shows them over the fighter.
void RunManEffects(const TLUMEK_Fight& state, int32_t index, int32_t x, int32_t y) {
  if (!state.FighterVisible(index) || !ManManager) return;
  const Human& h = state.Fighters[size_t(index)];
  Twb_Man* man = ManManager->GetManById(h.ManId);
  if (!man) return;
  AdvanceTimedEffects(*man);
  DrawManEffects(*man, x, h.JumpKind != 0 ? y - h.JumpHeight : y);
}

// The strokes of one fighter, kept between calls so a frame of many fighters allocates once.
Strokes& FighterStrokes() {
  static Strokes strokes;
  strokes.clear();
  return strokes;
}

void PaintAll(const Strokes& strokes) {
  for (const Stroke& s : strokes) Paint(s);
}

}  // namespace

// A mercenary wears its owner's look and rises with its owner's jump; the own man's shows the
// colour of its owner's statuses, another man's (and NPC 38520) is drawn tinted.
void PlanMercenary(TLUMEK_Fight& state, int32_t owner, int32_t index, FighterAt at, Strokes& out) {
  const Human& h = state.Fighters[size_t(index)];
  if (h.Hidden) return;
  const FighterPose pose = PlayerPose(h.CurrentAction, h.ShowStage, h.AnimTick, at.frame);
  at.frame = pose.frame;
  const uint8_t anim = AdjustAnimKind(state, pose.kind, index);
  const Human& master = state.Players[size_t(owner)];
  const bool ownMercenary = h.LinkId == OwnRoleId();
  const Twb_Man* man = ownMercenary ? GetOwnMan()
                       : ManManager ? ManManager->GetManById(h.LinkId)
                                    : nullptr;
  if (!man || master.Look == 0) return;
  const bool jumping = h.JumpKind != 0;
  uint8_t effect = kTintedMercenary;
  if (jumping) {
    effect = StatusColourEffect(state, ownMercenary ? 2 : 0, index);
  } else if (ownMercenary && h.NpcKind != 38520) {
    effect = StatusColourEffect(state, 2, index);
  }
  Stroke figure = SpriteStroke(master.Look, anim, at, effect);
  figure.look = man->WornEffectItems();
  AddFigureStrokes(out, figure, jumping, master.JumpHeight, 1);
  if (jumping) out.push_back(JumpLabelStroke(state, h, ownMercenary, at));
}

void TLUMEK::DrawFighter(uint8_t fighterClass, int32_t index, uint8_t direction, uint8_t frame,
                         int32_t x, int32_t y) {
  if (!BattleState || index < 0 || index >= BattleState->MergedCount()) return;
  TLUMEK_Fight& state = *BattleState;
  if (state.Fighters[size_t(index)].Hidden) return;
  Strokes& strokes = FighterStrokes();
  const FighterAt at{direction, frame, x, y};
  if (fighterClass == 0) {
    if (index >= TLUMEK_Fight::kSlots) return;
    PlanPlayerFighter(state, *this, index, at, strokes);
    PaintAll(strokes);
    RunManEffects(state, index, x, y);
  } else if (fighterClass == 1) {
    PlanNpcFighter(state, *this, index, at, strokes);
    PaintAll(strokes);
  } else {
    DrawSeaMonster(index, x, y);
  }
}

void TLUMEK::DrawMercenary(int32_t owner, int32_t index, uint8_t direction, uint8_t frame,
                           int32_t x, int32_t y) {
  if (!BattleState || index < 0 || index >= BattleState->MergedCount()) return;
  if (owner < 0 || owner >= TLUMEK_Fight::kSlots) return;
  Strokes& strokes = FighterStrokes();
  PlanMercenary(*BattleState, owner, index, {direction, frame, x, y}, strokes);
  PaintAll(strokes);
}
