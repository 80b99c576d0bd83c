// One fighter of the merged list into the frame picture: its sprite or figure, pose and colour.
#include <array>
#include <cstdint>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_looks.h"
#include "battle/stage/status_display.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_tpu_chin.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/man_overlays.h"
#include "world/role/own_role_id.h"

namespace {

constexpr uint16_t kNoLookPart = 65534;  // a look record part that draws nothing
constexpr int32_t kJumpShadowDrop = 10;
constexpr uint8_t kTintedMercenary = 7;
constexpr uint8_t kFlashEffect = 10;
constexpr uint16_t kCloakLabelColour = 31;  // blue

bool Jumping(const Human& h) {
  return h.JumpKind != 0;
}

// A single sprite; a jumping one stands on its shadow ten pixels lower.
void DrawSprite(bool jump, int32_t model, uint8_t pose, uint8_t direction, uint8_t frame,
                uint8_t effect, int32_t x, int32_t y) {
  if (!MainRole || !FramePic || model == 0) return;
  MainRole->DrawSpritePart(x, jump ? y + kJumpShadowDrop : y, nullptr, model, pose, direction,
                           frame, *FramePic, effect, 0, 1, 1, jump ? 1 : 0, 0);
}

// How a jumping figure leaves the ground: the body's rise and the shadow kind left below.
struct Rise {
  int32_t lift = 0;
  uint8_t shadowKind = 4;
};

// A man's figure; jumping, its shadow stays on the ground while the body rises.
void DrawFigure(const Human& h, int32_t model, std::array<uint16_t, 3> look, uint8_t pose,
                uint8_t direction, uint8_t frame, uint8_t effect, int32_t x, int32_t y, Rise rise) {
  if (!MainRole || !FramePic || model == 0) return;
  if (!Jumping(h)) {
    MainRole->DrawManFrame(x, y, nullptr, model, pose, direction, frame, look, *FramePic, effect,
                           false, 1, true, 0, 0);
    return;
  }
  std::array<uint16_t, 3> shadowLook = look;
  MainRole->DrawManFrame(x, y + kJumpShadowDrop, nullptr, model, pose, direction, frame, shadowLook,
                         *FramePic, effect, true, 1, false, rise.shadowKind, 0);
  MainRole->DrawManFrame(x, y - rise.lift, nullptr, model, pose, direction, frame, look, *FramePic,
                         effect, false, 0, true, 0, 0);
}

// The label over a jumping player, blinking, centred over his rising body.
void DrawJumpLabel(const TLUMEK_Fight& state, const Human& h, bool own, int32_t x, int32_t y) {
  if (!TextRenderer || !FramePic) return;
  TextRenderer->DrawTextToPic(x - 30, y - h.JumpHeight - 60, 0, BlinkColour(state), 0, 468, 15,
                              JumpLabel(own), *FramePic, 1);
}

// The fighter's own record behind its merged copy, which the next list rebuild copies again.
Human* SourceRecord(TLUMEK_Fight& state, const Human& merged) {
  if (merged.ListIndex >= BattleFighters::kSlots) return nullptr;
  if (merged.ListKind == 1) return &state.Players[merged.ListIndex];
  if (merged.ListKind == 2) return &state.Npcs[merged.ListIndex];
  return nullptr;
}

void DrawNpcFighter(TLUMEK_Fight& state, int32_t index, uint8_t direction, uint8_t frame, int32_t x,
                    int32_t y) {
  Human& h = state.Fighters[size_t(index)];
  // This guardian stands ready instead of idling.
  if (h.NpcKind == 40022 && h.CurrentAction == 0) {
    h.CurrentAction = 1;
    if (Human* source = SourceRecord(state, h)) source->CurrentAction = 1;
  }
  const FighterPose pose = PlainPose(h.CurrentAction, frame);
  const uint8_t kind = AdjustAnimKind(state, pose.kind, index);
  const bool flashes = h.NpcKind == 56471 || h.NpcKind == 56472;
  uint8_t effect = flashes ? kFlashEffect : StatusColourEffect(state, 0, index);
  if (!flashes && !Jumping(h) && state.BattleKind == 19) {
    const WarSight sight = NpcWarSight(state, h);
    if (sight == WarSight::Unseen) return;
    if (sight == WarSight::Cloaked) {
      effect = kFlashEffect;
      if (TextRenderer && FramePic)
        TextRenderer->DrawTextToPic(x - 20, y - 35, 0, kCloakLabelColour, 0, 468, 16, "隐身中",
                                    *FramePic, 1);
    }
  }
  // The flashing kinds are drawn standing even in a jump.
  DrawSprite(Jumping(h) && !flashes, h.Look, kind, direction, pose.frame, effect, x, y);
}

// The man a player fighter shows: the own man for the own fighter, else by id.
Twb_Man* FighterMan(const Human& h) {
  if (h.ManId == OwnRoleId()) return GetOwnMan();
  return ManManager ? ManManager->GetManById(h.ManId) : nullptr;
}

void DrawPlayerFighter(TLUMEK_Fight& state, int32_t index, uint8_t direction, uint8_t frame,
                       int32_t x, int32_t y) {
  Human& h = state.Fighters[size_t(index)];
  const Twb_Man* man = FighterMan(h);
  if (!man) return;
  const std::array<uint16_t, 3> look = man->WornEffectItems();
  // The weapon in the man's hand decides the look the battle shows; a change is noted once.
  if (Human* source = SourceRecord(state, h)) {
    if (source->WeaponItem != look[2]) state.LookChanged = 1;
    source->WeaponItem = look[2];
    h.WeaponItem = look[2];
  }
  if (h.Look == 0) return;
  const uint8_t kind = state.BattleKind;
  if (kind == 11 || kind == 13 || kind == 15) {
    const FighterPose pose = PlainPose(h.CurrentAction, frame);
    const int32_t model = kind == 15 ? 42103 : h.Look;
    const uint8_t effect = kind == 15 ? 0 : StatusColourEffect(state, 0, index);
    DrawSprite(kind != 15 && Jumping(h), model, AdjustAnimKind(state, pose.kind, index), direction,
               pose.frame, effect, x, y);
    if (kind != 15 && Jumping(h)) DrawJumpLabel(state, h, h.ManId == OwnRoleId(), x, y);
    return;
  }
  const FighterPose pose = PlayerPose(h.CurrentAction, h.ShowStage, h.AnimFrame, frame);
  const uint8_t anim = AdjustAnimKind(state, pose.kind, index);
  if (!FighterShownWhole(state, h)) {
    // A half-cloaked player leaves only his shadow on the ground.
    if (h.Cloak == 2)
      DrawFigure(h, h.Look, {kNoLookPart, 0, 0}, anim, direction, pose.frame, 0, x, y,
                 {h.JumpHeight});
    return;
  }
  if (!Jumping(h) && kind == 5 && (h.KindRole == 1 || h.KindRole == 2)) {
    DrawSprite(false, 42014 + h.KindRole, anim, direction, pose.frame, 0, x, y);
    return;
  }
  DrawFigure(h, h.Look, look, anim, direction, pose.frame, StatusColourEffect(state, 0, index), x,
             y, {h.JumpHeight});
  if (Jumping(h)) DrawJumpLabel(state, h, h.ManId == OwnRoleId(), x, y);
}

// A visible player's man runs his timed effects and shows them over the fighter.
void RunManEffects(const TLUMEK_Fight& state, int32_t index, int32_t x, int32_t y) {
  if (!state.FighterVisible(index) || !ManManager) return;
  const Human& h = state.Fighters[size_t(index)];
  Twb_Man* man = ManManager->GetManById(h.ManId);
  if (!man) return;
  AdvanceTimedEffects(*man);
  DrawManEffects(*man, x, Jumping(h) ? y - h.JumpHeight : y);
}

}  // namespace

void TLUMEK::DrawFighter(uint8_t fighterClass, int32_t index, uint8_t direction, uint8_t frame,
                         int32_t x, int32_t y) {
  if (!BattleState || index < 0 || index >= BattleState->MergedCount()) return;
  TLUMEK_Fight& state = *BattleState;
  if (state.Fighters[size_t(index)].Hidden) return;
  if (fighterClass == 0) {
    if (index >= TLUMEK_Fight::kSlots) return;
    DrawPlayerFighter(state, index, direction, frame, x, y);
    RunManEffects(state, index, x, y);
  } else if (fighterClass == 1) {
    DrawNpcFighter(state, index, direction, frame, x, y);
  } else {
    NotBuilt("DrawSeaMonster");
  }
}

// A mercenary wears its owner's look and rises with its owner's jump; the own man's shows the
// colour of its owner's statuses, another man's (and NPC 38520) is drawn tinted.
void TLUMEK::DrawMercenary(int32_t owner, int32_t index, uint8_t direction, uint8_t frame,
                           int32_t x, int32_t y) {
  if (!BattleState || index < 0 || index >= BattleState->MergedCount()) return;
  if (owner < 0 || owner >= TLUMEK_Fight::kSlots) return;
  TLUMEK_Fight& state = *BattleState;
  const Human& h = state.Fighters[size_t(index)];
  if (h.Hidden) return;
  const FighterPose pose = PlayerPose(h.CurrentAction, h.ShowStage, h.AnimFrame, frame);
  const uint8_t anim = AdjustAnimKind(state, pose.kind, index);
  const Human& master = state.Players[size_t(owner)];
  const bool ownMercenary = h.LinkId == OwnRoleId();
  const Twb_Man* man = ownMercenary ? GetOwnMan()
                       : ManManager ? ManManager->GetManById(h.LinkId)
                                    : nullptr;
  if (!man || master.Look == 0) return;
  uint8_t effect = kTintedMercenary;
  if (Jumping(h)) {
    effect = StatusColourEffect(state, ownMercenary ? 2 : 0, index);
  } else if (ownMercenary && h.NpcKind != 38520) {
    effect = StatusColourEffect(state, 2, index);
  }
  DrawFigure(h, master.Look, man->WornEffectItems(), anim, direction, pose.frame, effect, x, y,
             {master.JumpHeight, 1});
  if (Jumping(h)) DrawJumpLabel(state, h, ownMercenary, x, y);
}
