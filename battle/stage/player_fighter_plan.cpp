// A player fighter by the battle kind: the class figures of kinds 11 and 13, kind 15's figure and
// show, and everywhere else the man's figure with its disguise, marked model, companion or clone,
// look overlay, pill effects, joint light and the game master's labels.
#include <array>
#include <cstdint>
#include <cstdio>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_looks.h"
#include "battle/stage/fighter_plan.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/client_switches.h"
#include "world/scene/npc_table.h"
#include "world/skills/cooperate_light.h"

namespace {

constexpr uint16_t kEmptyLookPart = 65534;  // the look part that draws nothing (-2)
constexpr uint16_t kCloneKind = 65535;
constexpr uint8_t kCompanionTint = 8;
constexpr uint16_t kWhite = 0xFFFF;
constexpr int32_t kPillAEnd = 29, kPillBEnd = 28, kPillCEnd = 21;

// The man a player fighter shows: the own man for the own fighter, else by id.
Twb_Man* ShownMan(const Human& h) {
  if (h.ManId == OwnRoleId()) return GetOwnMan();
  return ManManager ? ManManager->GetManById(h.ManId) : nullptr;
}

// The player's record behind its merged copy (the merged list is copied from it every step).
Human& PlayerRecord(TLUMEK_Fight& state, int32_t index) {
  return state.Players[size_t(index)];
}

// The weapon in the man's hand is kept in the player's record; a change is noted once.
void CheckWeapon(TLUMEK_Fight& state, int32_t index, uint16_t weapon) {
  Human& record = PlayerRecord(state, index);
  if (record.WeaponItem != weapon) state.LookChanged = 1;
  record.WeaponItem = weapon;
  state.Fighters[size_t(index)].WeaponItem = weapon;
}

void AddJumpLabel(const TLUMEK_Fight& state, const Human& h, const FighterAt& at, Strokes& out) {
  out.push_back(JumpLabelStroke(state, h, h.ManId == OwnRoleId(), at));
}

// The pill effects over the player; each shows the frame it reached, then ends past its last.
void AddPillEffects(TLUMEK_Fight& state, int32_t index, const FighterAt& at, Strokes& out) {
  Human& record = PlayerRecord(state, index);
  if (record.PillEffectA != 0) {
    out.push_back(SheetStroke(FighterSheet::Pill238, record.PillFrameA, at.x - 150, at.y - 200));
    if (record.PillFrameA > kPillAEnd) record.PillEffectA = 0;
  }
  if (record.PillEffectB != 0) {
    out.push_back(SheetStroke(FighterSheet::Ring217, record.PillFrameB, at.x - 100, at.y - 150));
    out.push_back(SheetStroke(FighterSheet::Ring218, record.PillFrameC, at.x - 100, at.y - 150));
    if (record.PillFrameB >= kPillBEnd || record.PillFrameC >= kPillCEnd) record.PillEffectB = 0;
  }
}

// The glow of a special look, over the body (risen with it in a jump); not on maps 17001..17090.
void AddLookOverlay(const TLUMEK& stage, const Human& h, const FighterAt& at, Strokes& out) {
  if (h.SpecialLook == 0) return;
  const Twb_Man* own = GetOwnMan();
  if (own && own->map >= 17001 && own->map <= 17090) return;
  const int32_t lift = h.JumpKind != 0 ? h.JumpHeight : 0;
  out.push_back(
      SheetStroke(FighterSheet::Glow076, stage.LookOverlayFrame, at.x - 75, at.y - lift - 120));
  out.push_back(
      SheetStroke(FighterSheet::Ring217, stage.LookOverlayFrame2, at.x - 100, at.y - lift - 150));
}

int32_t NpcModelOfKind(int32_t kind) {
  if (!NpcTable) return 0;
  const uint16_t row = NpcTable->FindNpcRecord(uint16_t(kind));
  return row != 0 && NpcTable->Holds(row) ? NpcTable->Record(row).Picture() : 0;
}

// The companion beside the player, or his clone.
void AddCompanion(const TLUMEK_Fight& state, const Human& h, int32_t index, uint8_t anim,
                  const std::array<uint16_t, 3>& look, const FighterAt& at, Strokes& out) {
  const bool jumping = h.JumpKind != 0;
  const FighterAt beside{at.direction, at.frame, at.x + 10, at.y + 25};
  if (h.CompanionKind >= 1 && h.CompanionKind < kCloneKind && h.CompanionShown != 0 &&
      h.CompanionLife > 0) {
    const int32_t model = NpcModelOfKind(h.CompanionKind);
    if (model == 0) return;
    if (jumping) {
      const uint8_t kind = AdjustAnimKind(state, anim == 1 ? 1 : 2, index);
      out.push_back(JumpingSpriteStroke(model, kind, beside, kCompanionTint));
    } else {
      out.push_back(SpriteStroke(model, 1, beside, kCompanionTint));
    }
  } else if (h.CompanionKind == kCloneKind && h.CloneShown != 0) {
    Stroke clone = SpriteStroke(h.Look, AdjustAnimKind(state, anim == 1 ? 1 : 7, index), beside,
                                kCompanionTint);
    clone.look = look;
    AddFigureStrokes(out, clone, jumping, h.JumpHeight, 4);
  }
}

// The plain-ground kinds (11, 13, 15) pose a player as an NPC; his man must be known, and his
// weapon is checked. False when there is no man.
bool PosePlainGroundPlayer(TLUMEK_Fight& state, int32_t index, FighterAt& at, uint8_t& anim) {
  const Human& h = state.Fighters[size_t(index)];
  const FighterPose pose = PlainPose(h.CurrentAction, at.frame);
  at.frame = pose.frame;
  anim = AdjustAnimKind(state, pose.kind, index);
  const Twb_Man* man = ShownMan(h);
  if (!man) return false;
  CheckWeapon(state, index, man->WornEffectItems()[2]);
  return true;
}

// Battle kinds 11 and 13: the class's figure as a single sprite, the pills under it.
void PlanClassPlayer(TLUMEK_Fight& state, int32_t index, FighterAt at, Strokes& out) {
  Human& h = state.Fighters[size_t(index)];
  if (h.ClassId != 0) {
    if (state.BattleKind == 11 || h.ManId < BattleFighters::kNpcIdBase)
      if (const int32_t model = ClassLookModel(state.BattleKind, h.ClassId))
        h.Look = uint16_t(model);
    AddPillEffects(state, index, at, out);
  }
  uint8_t anim = 0;
  if (!PosePlainGroundPlayer(state, index, at, anim) || h.Look == 0) return;
  const uint8_t effect = StatusColourEffect(state, 0, index);
  if (h.JumpKind == 0) {
    out.push_back(SpriteStroke(h.Look, anim, at, effect));
    return;
  }
  out.push_back(JumpingSpriteStroke(h.Look, anim, at, effect));
  AddJumpLabel(state, h, at, out);
}

// Kind 15's show over the own fighter: a notice starts it, it ends past progress 120.
void AddKind15Show(TLUMEK_Fight& state, const FighterAt& at, uint8_t anim, Strokes& out) {
  if (state.ShowActive == 0) return;
  if (state.ShowProgress > 120) {
    state.ShowActive = 0;
    state.ShowProgress = 0;
    return;
  }
  const auto add = [&](int32_t model, int32_t dx, int32_t dy) {
    out.push_back(SpriteStroke(model, anim, {at.direction, at.frame, at.x + dx, at.y + dy}, 0));
  };
  switch (state.ShowKind) {
    case 1:
      state.ShowProgress = uint8_t(state.ShowProgress + 12);
      for (const int32_t dx : {-22, -4, 14}) add(42007, dx, 60);
      break;
    case 2:
      state.ShowProgress = uint8_t(state.ShowProgress + 8);
      add(41163, 0, state.ShowProgress - 100);
      break;
    case 3:
      state.ShowProgress = uint8_t(state.ShowProgress + 12);
      for (const int32_t dx : {-10, 10}) add(42008, dx, 50);
      break;
    default:
      break;
  }
}

// Battle kind 15: every player in one figure; the own fighter carries the show.
void PlanShowPlayer(TLUMEK_Fight& state, int32_t index, FighterAt at, Strokes& out) {
  const Human& h = state.Fighters[size_t(index)];
  uint8_t anim = 0;
  if (!PosePlainGroundPlayer(state, index, at, anim)) return;
  if (h.Look != 0) out.push_back(SpriteStroke(42103, anim, at, 0));
  if (h.ManId == OwnRoleId()) AddKind15Show(state, at, anim, out);
}

// A joint attack lights up over the player once he stands on his cell.
void StartJointLight(TLUMEK_Fight& state, const Human& h, const FighterAt& at) {
  if (h.Arrived != 1 || h.JointLightPending != 1) return;
  StartFighterLight(at.x, at.y);
  for (int32_t i = 0; i < TLUMEK_Fight::kSlots; ++i) {
    if (state.Players[size_t(i)].ManId != h.ManId) continue;
    state.Players[size_t(i)].JointLightPending = 0;
    break;
  }
}

void AddGmLabels(const Human& h, const FighterAt& at, Strokes& out) {
  if (GmSwitch == 0 || !Reach<ShellPort>().IsGmRole()) return;
  char camp[32], cell[32];
  std::snprintf(camp, sizeof camp, "阵营:%d", h.Camp);
  std::snprintf(cell, sizeof cell, "%d,%d", h.CellX, h.CellY);
  out.push_back(LabelStroke(at.x - 30, at.y - 160, camp, kWhite));
  out.push_back(LabelStroke(at.x - 30, at.y - 180, cell, kWhite));
}

// Every other battle kind: the man's figure.
void PlanManPlayer(TLUMEK_Fight& state, const TLUMEK& stage, int32_t index, FighterAt at,
                   Strokes& out) {
  Human& h = state.Fighters[size_t(index)];
  const FighterPose pose = PlayerPose(h.CurrentAction, h.ShowStage, h.AnimTick, at.frame);
  at.frame = pose.frame;
  const uint8_t anim = AdjustAnimKind(state, pose.kind, index);
  const Twb_Man* man = ShownMan(h);
  if (!man) return;
  const std::array<uint16_t, 3> look = man->WornEffectItems();
  CheckWeapon(state, index, look[2]);
  if (h.Look == 0) return;
  StartJointLight(state, h, at);
  // The special-look table is not kept yet: SpecialLook keeps what it holds.
  NotBuilt("IsSpecialLook");
  const bool jumping = h.JumpKind != 0;
  const uint8_t effect = StatusColourEffect(state, 0, index);
  Stroke figure = SpriteStroke(h.Look, anim, at, effect);
  figure.look = look;
  if (!FighterShownWhole(state, h)) {
    if (h.Cloak != 2) return;
    // A half-cloaked player leaves only his shadow on the ground.
    Stroke shadow = figure;
    shadow.kind = Stroke::kFigure;
    shadow.look = {kEmptyLookPart, 0, 0};
    shadow.parts = Stroke::kShadow;
    if (jumping) {
      shadow.y += 10;
      shadow.shadowKind = 4;
    }
    out.push_back(shadow);
    AddCompanion(state, h, index, anim, look, at, out);
    return;
  }
  const bool marked = IsMarkedOwnMan(h) && state.BattleKind != 19;
  if (jumping) {
    if (marked) figure.model = MarkedModel(h);
    AddFigureStrokes(out, figure, true, h.JumpHeight, 4);
    const bool himself = h.NpcKind == OwnRoleId();
    if (himself) AddCompanion(state, h, index, anim, look, at, out);
    AddJumpLabel(state, h, at, out);
    AddLookOverlay(stage, h, at, out);
    AddPillEffects(state, index, at, out);
    if (!himself) AddCompanion(state, h, index, anim, look, at, out);
    return;
  }
  if (state.BattleKind == 5 && (h.KindRole == 1 || h.KindRole == 2)) {
    out.push_back(SpriteStroke(42014 + h.KindRole, anim, at, 0));
  } else if (marked) {
    figure.model = MarkedModel(h);
    AddFigureStrokes(out, figure, false, 0, 0);
  } else if (state.BattleKind == 19) {
    PlanWarHero(stage, h, anim, effect, at, out);
  } else {
    AddFigureStrokes(out, figure, false, 0, 0);
    AddGmLabels(h, at, out);
  }
  AddCompanion(state, h, index, anim, look, at, out);
  AddLookOverlay(stage, h, at, out);
  AddPillEffects(state, index, at, out);
}

}  // namespace

void PlanPlayerFighter(TLUMEK_Fight& state, const TLUMEK& stage, int32_t index, FighterAt at,
                       Strokes& out) {
  const uint8_t kind = state.BattleKind;
  if (kind == 11 || kind == 13) {
    PlanClassPlayer(state, index, at, out);
  } else if (kind == 15) {
    PlanShowPlayer(state, index, at, out);
  } else {
    PlanManPlayer(state, stage, index, at, out);
  }
}
