// An NPC fighter by its kind: the arena tokens and crown over it, the triple figure, the sleep
// mark, the kinds hidden or redrawn by the battle, the war mode's sight, the special frame.
#include <array>
#include <cstdint>

#include "base/port.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_looks.h"
#include "battle/stage/fighter_plan.h"
#include "ui/kit_clock.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint8_t kNpcFlash = 10;
constexpr uint16_t kSleepGreen = 2016, kCloakBlue = 31;
constexpr int32_t kCrownArena = 1713300, kDuelArena = 1739900;
constexpr uint32_t kCrownMs = 6000;  // a crown marker shows this long after it was set

bool KindIn(int32_t kind, int32_t first, int32_t last) {
  return kind >= first && kind <= last;
}

// The token overlay of an arena NPC by its state 2..4: sheet and offset.
struct TokenPlace {
  FighterSheet sheet;
  int32_t dx, dy;
};
constexpr std::array<TokenPlace, 3> kTokenPlaces{{
    {FighterSheet::Token1, -70, -50},
    {FighterSheet::Token2, -90, -150},
    {FighterSheet::Token3, -100, -150},
}};

// The kinds the stage controller may give another model (outside battle kind 15).
bool HasModelOverride(int32_t kind) {
  return KindIn(kind, 44003, 44007) || KindIn(kind, 44016, 44018) || KindIn(kind, 41391, 41399);
}

bool Sleeps(int32_t kind) {
  return KindIn(kind, 44009, 44013) || KindIn(kind, 44019, 44021);
}

// The crown over the NPC the control bar's fresh marker names (1: 60718, 2: 60719); a stale or
// unknown marker is cleared.
void AddCrown(const TLUMEK& stage, int32_t kind, const FighterAt& at, Strokes& out) {
  const ControlBarCrown crown = Reach<ChatPort>().Crown();
  const bool known = crown.marker == 1 || crown.marker == 2;
  if (!known || MainLoopClock - crown.setMs >= kCrownMs) {
    if (crown.marker != 0 || crown.setMs != 0) Reach<ChatPort>().ClearCrown();
    return;
  }
  if (kind == (crown.marker == 1 ? 60718 : 60719))
    out.push_back(SheetStroke(FighterSheet::Crown, stage.CrownFrame, at.x - 80, at.y - 150));
}

// The stage controller's override entry for the own map (its number mod 9600, less 5 above 5)
// gives the model while active; the point would move for the kind, which waits for its table.
void OverrideModel(Stroke& body) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  int32_t n = own->map % 9600;
  if (n > 5) n -= 5;
  if (n < 1 || n > 8) return;
  const StageModelOverride entry = Reach<ShellPort>().ModelOverride(n);
  if (entry.active == 0) return;
  body.model = entry.model;
  NotBuilt("AdjustModelPosition");
}

// The rows that draw the NPC itself, after the pictures over it; the first that applies.
void PlanNpcBody(const TLUMEK_Fight& state, const TLUMEK& stage, const Human& h,
                 const FighterAt& at, const Stroke& plain, Strokes& out) {
  const int32_t kind = h.NpcKind;
  if (h.JumpKind != 0) {
    out.push_back(JumpingSpriteStroke(plain.model, plain.anim, at, plain.effect));
    return;
  }
  if (KindIn(kind, 40238, 44242) && state.SpecialHidden == 1) return;
  if (HasModelOverride(kind)) {
    Stroke body = plain;
    if (state.BattleKind != 15) OverrideModel(body);
    out.push_back(body);
    return;
  }
  if (state.BattleKind == 19) {
    const WarSight sight = NpcWarSight(state, h);
    if (sight == WarSight::Unseen) return;
    if (sight == WarSight::Plain) {
      out.push_back(plain);
      return;
    }
    Stroke flashing = plain;
    flashing.effect = kNpcFlash;
    out.push_back(flashing);
    out.push_back(LabelStroke(at.x - 20, at.y - 35, "隐身中", kCloakBlue));
    return;
  }
  if (kind == 60443 && stage.SpecialFrame >= 1) {
    Stroke body = plain;
    body.model = 10694;
    out.push_back(body);
    out.push_back(
        SheetStroke(FighterSheet::Special, stage.SpecialFrame % 20 - 1, at.x - 130, at.y - 330));
    return;
  }
  Stroke body = plain;
  if (kind == 38779 && state.BattleKind == 14 && state.MapId == kDuelArena) body.frame = 0;
  out.push_back(body);
}

}  // namespace

void PlanNpcFighter(TLUMEK_Fight& state, const TLUMEK& stage, int32_t index, FighterAt at,
                    Strokes& out) {
  Human& h = state.Fighters[size_t(index)];
  const int32_t kind = h.NpcKind;
  // This guardian stands ready instead of idling, in its own record too.
  if (kind == 40022 && h.CurrentAction == 0) {
    h.CurrentAction = 1;
    if (h.ListKind == 2 && h.ListIndex < TLUMEK_Fight::kSlots)
      state.Npcs[h.ListIndex].CurrentAction = 1;
  }
  if (h.Look == 0) return;
  const FighterPose pose = PlainPose(h.CurrentAction, at.frame);
  at.frame = pose.frame;
  const uint8_t anim = AdjustAnimKind(state, pose.kind, index);
  const Stroke plain = SpriteStroke(h.Look, anim, at, StatusColourEffect(state, 0, index));

  if (KindIn(kind, 60720, 60723)) {
    const uint8_t token = state.TokenStates[size_t(kind - 60720)];
    if (token >= 2 && token <= 4) {
      const TokenPlace& p = kTokenPlaces[token - 2];
      out.push_back(SheetStroke(p.sheet, stage.TokenFrame, at.x + p.dx, at.y + p.dy));
    }
  }
  if ((kind == 60718 || kind == 60719) && state.MapId == kCrownArena)
    AddCrown(stage, kind, at, out);
  if (KindIn(kind, 40035, 40037)) {
    for (const auto [dx, dy] : {std::array{0, 50}, std::array{-2, 52}, std::array{2, 52}})
      out.push_back(SpriteStroke(20452, 1, {at.direction, at.frame, at.x + dx, at.y + dy}, 7));
  }
  if (kind == 42102) {
    Stroke second = SpriteStroke(h.Look, pose.kind, {at.direction, at.frame, at.x, at.y + 25},
                                 StatusColourEffect(state, 1, index));
    second.kind = Stroke::kSprite2;
    out.push_back(second);
    return;
  }
  if (kind == 56471 || kind == 56472) {
    Stroke flashing = plain;
    flashing.effect = kNpcFlash;
    out.push_back(flashing);
    return;
  }
  if (Sleeps(kind) && state.SleepShown == 1) {
    Stroke mark = LabelStroke(at.x - 80, at.y - 250, "『ZZZzzz…』", kSleepGreen);
    mark.kind = Stroke::kLargeLabel;
    out.push_back(mark);
  }
  PlanNpcBody(state, stage, h, at, plain, out);
}
