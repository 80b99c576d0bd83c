// A fighter's entry of the depth-sorted field: its pill frames and the kind-11 score line, then,
// while it is in use and near the screen, its sprite, captions, the own role's timed effects, its
// countdown, formation picture, hurt and heal flashes and the own one-shot effect.
#include "battle/stage/fighter_draw_entry.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "base/stopwatch.h"
#include "battle/engine/battle_picture.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/sea_monsters.h"
#include "battle/stage/battle_canvas.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/frame_canvas.h"
#include "net/commute.h"
#include "ui/kit_clock.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/training_pills.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/skills/pure_show.h"

namespace {

constexpr int32_t kNpcIdBase = BattleFighters::kNpcIdBase;
constexpr int32_t kSlots = BattleFighters::kSlots;
constexpr int32_t kPillStepMs = 100;
// Pill A plays up to 30 once, then repeats 20 to 30; B and C go back to 0 after 28 and 21.
constexpr int16_t kPillALast = 30, kPillAAgain = 20, kPillBLast = 28, kPillCLast = 21;
constexpr uint8_t kSinkStart = 250, kWreckShown = 10;
constexpr int32_t kOwnerLookKind = 38520;
constexpr char kTimerFamily = 49, kCountdownEnded = 4;
constexpr int32_t kCountdownWidth = 150, kCountdownHeight = 149, kCountdownStepMs = 50;
constexpr uint8_t kCountdownLast = 12;
constexpr uint8_t kOwnEffectLast = 8;
constexpr uint8_t kStruckStage = 7, kNoFlashStage = 8;

// The limit itself has not expired yet: 3 seconds are over from 3001 ms on. The widening comes
// before the multiplication, so a large count of seconds cannot overflow.
bool Expired(int64_t startMs, int32_t seconds) {
  return LocalTimeMs() - startMs > int64_t(seconds) * 1000;
}

void SendTimerEnd(char sub) {
  // The braces build a two-byte message, the family and then the sub code. Parentheses would pick
  // the count constructor and give 49 copies of sub.
  if (Commute) Commute->Send(std::string{kTimerFamily, sub});
}

// The 100 ms step of the pill frames kept in the slot's player record, whatever the fighter is.
void StepPillFrames(Human& counters, uint32_t now) {
  // The signed view of the unsigned difference stays right when the 32-bit clock wraps. One call
  // moves a counter by one step at most, however long the gap was.
  if (int32_t(now - counters.AnimTime) <= kPillStepMs) return;
  if (counters.PillEffectA != 0 && ++counters.PillFrameA > kPillALast)
    counters.PillFrameA = kPillAAgain;
  if (counters.PillEffectB != 0) {
    if (++counters.PillFrameB > kPillBLast) counters.PillFrameB = 0;
    if (++counters.PillFrameC > kPillCLast) counters.PillFrameC = 0;
  }
  counters.AnimTime = now;
}

// The own camp's score always on the yellow line.
void DrawScoreLines(const TLUMEK& stage, uint8_t camp, BattleCanvas& canvas) {
  const bool first = camp == 1;
  char line[48];
  std::snprintf(line, sizeof line, "我方分数:%d", first ? stage.ScoreCamp1 : stage.ScoreCamp2);
  canvas.Text(60, 20, line, kYellowText);
  std::snprintf(line, sizeof line, "敌方分数:%d", first ? stage.ScoreCamp2 : stage.ScoreCamp1);
  canvas.Text(60, 40, line, kRedText);
}

// The record behind a merged copy; null when the slot lies past its array.
Human* RecordOf(TLUMEK_Fight& fight, const Human& copy, int32_t slot) {
  // The merged list holds the players first, so an NPC's own index is its slot less PlayerCount:
  // with 5 players, slot 7 is Npcs[2].
  const int32_t index = copy.ListKind == 1 ? slot : slot - fight.PlayerCount;
  if (index < 0 || index >= kSlots) return nullptr;
  if (copy.ListKind == 1) return &fight.Players[size_t(index)];
  if (copy.ListKind == 2) return &fight.Npcs[size_t(index)];
  return nullptr;
}

// The own role's timed effects, checked while the own fighter is drawn.
void RunOwnTimedEffects() {
  if (!wb_Role1) return;
  EndBattleEffectTimer();
  EndKillerPill();
  if (const Twb_Man* own = GetOwnMan()) RunTrainingPills(own->map);
}

// A player's running countdown: its end reported by the own client, its frames running on
// through the frame it ended in.
void DrawCountdown(const Human& h, bool own, int32_t ax, int32_t ay, BattleCanvas& canvas) {
  KTime* timer = h.EffectObjectB.get();
  if (!timer || timer->Running == 0) return;
  if (Expired(timer->RunStart, timer->RunSeconds)) {
    if (own) SendTimerEnd(kCountdownEnded);
    // Clearing Running makes the end go out once, since the next draw returns at the top.
    timer->Running = 0;
  }
  if (timer->Frame > kCountdownLast + 1) timer->Frame = 0;
  timer->StartCount();
  if (timer->IsPassed(kCountdownStepMs)) ++timer->Frame;
  // This bound comes after the step, so the cut below never starts past frame 12, at row 1788.
  if (timer->Frame > kCountdownLast) timer->Frame = 0;
  if (!h.CountdownImage || !h.CountdownImage->HasPicture()) return;
  // The frames lie one below the other: frame 3 takes rows 447 to 596.
  const int32_t top = timer->Frame * kCountdownHeight;
  canvas.AdditivePicture(h.CountdownImage->picture,
                         Rect{0, top, kCountdownWidth, top + kCountdownHeight}, ax - 75, ay - 120);
}

void DrawFrame(TLUMEK& stage, BattleCanvas& canvas, const char* set, int32_t frame, int32_t side,
               int32_t x, int32_t y) {
  if (TMyImage* pictures = stage.FightPicture(set))
    canvas.AdditiveCell(*pictures, CellCut{frame, 0, 0, 0, side, side}, x, y);
}

// Whose flashes a fighter shows: a present mercenary its owner's, another present fighter its
// own; an absent one none.
Human* FlashSource(TLUMEK_Fight& fight, const Human& copy, Human* record) {
  if (copy.Hidden != 0) return nullptr;
  if (copy.NpcKind == Human::kMercenaryKind) {
    // A mercenary's flashes come from the owner's record in Players, not from a merged copy;
    // DrawFlashes tells the own fighter by that address.
    return copy.LinkIndex >= 0 && copy.LinkIndex < kSlots ? &fight.Players[size_t(copy.LinkIndex)]
                                                          : nullptr;
  }
  return record;
}

void DrawFlashes(TLUMEK& stage, TLUMEK_Fight& fight, const Human& source, int32_t ax, int32_t ay,
                 BattleCanvas& canvas) {
  // HurtEffect and HealEffect are both switch and frame number, 0 meaning no flash. Both can show
  // in one draw, the heal over the hurt; death stops only the heal.
  if (source.HurtEffect != 0) {
    if (source.ActionCode == kStruckStage) {
      DrawFrame(stage, canvas, "048", source.HurtEffect, 150, ax - 80, ay - 130);
    } else if (source.ActionCode != kNoFlashStage) {
      DrawFrame(stage, canvas, "092", source.HurtEffect, 150, ax - 75, ay - 110);
    }
  }
  if (source.Dead != 0 || source.HealEffect == 0) return;
  DrawFrame(stage, canvas, "110", source.HealEffect, 160, ax - 80, ay - 120);
  Human& own = fight.Players[0];
  // Only raises the value, and only while a heal flash is on the own record, which the own
  // mercenary's entry reaches too.
  if (&source == &own && wb_Role1 && own.InnerPower < wb_Role1->innerForce)
    own.InnerPower = wb_Role1->innerForce;
}

}  // namespace

// Picks the draw call and, for DrawFighter, the class: 0 a player, 1 an NPC, 2 a large sea
// monster. It is more than a query: for large sea monsters it also changes the record behind the
// merged copy, so call it only for an entry that is being drawn. The slot must be a valid merged
// index.
EntrySprite EntrySpriteOf(TLUMEK_Fight& fight, int32_t slot) {
  const Human& h = fight.Fighters[size_t(slot)];
  const bool npc = h.ManId > kNpcIdBase;
  if (h.Dead != 0) {
    Human* record = npc && IsLargeSeaMonster(h.NpcKind) ? RecordOf(fight, h, slot) : nullptr;
    if (!record) return {};
    record->CurrentAction = 0;
    // FadeLevel 0 means the sinking has not begun, so the first draw after death starts it at 250.
    // The wreck shows down to level 11 and is gone from 10.
    if (record->FadeLevel == 0) record->FadeLevel = kSinkStart;
    return record->FadeLevel > kWreckShown ? EntrySprite{EntrySprite::kFighter, 2} : EntrySprite{};
  }
  // A boat placed again in a sunk one's slot sinks in full when it dies.
  if (npc && IsLargeSeaMonster(h.NpcKind))
    if (Human* record = RecordOf(fight, h, slot)) record->FadeLevel = 0;
  if (h.ManId == 0 || h.Hidden != 0) return {};
  if (npc) {
    // Tested before the sea monster check below, so this range takes class 1 whatever that check
    // would say.
    if (h.NpcKind >= 40000 && h.NpcKind <= 40999) return {EntrySprite::kFighter, 1};
    // Only the own role's mercenary wears its owner's look here; another player's is drawn as a
    // plain NPC. Kind 38520 takes the owner's look whoever the owner is.
    if ((h.NpcKind == Human::kMercenaryKind && h.LinkId == OwnRoleId()) ||
        h.NpcKind == kOwnerLookKind)
      return {EntrySprite::kMercenary, 0};
    return {EntrySprite::kFighter, uint8_t(IsLargeSeaMonster(h.NpcKind) ? 2 : 1)};
  }
  // An id equal to kNpcIdBase is neither NPC nor player and gets no sprite.
  if (h.ManId < kNpcIdBase) return {EntrySprite::kFighter, 0};
  return {};
}

void DrawFighterEntryOn(TLUMEK& stage, TLUMEK_Fight& fight, int32_t slot, BattleCanvas& canvas) {
  if (slot < 0 || slot >= fight.MergedCount()) return;
  // Comes before the early returns, so the pill frames run on while the fighter is hidden or off
  // the screen.
  if (slot < kSlots) StepPillFrames(fight.Players[size_t(slot)], MainLoopClock);
  const Human& h = fight.Fighters[size_t(slot)];
  const int32_t ownId = OwnRoleId();
  if (fight.BattleKind == 11 && h.NpcKind == ownId) DrawScoreLines(stage, h.Camp, canvas);
  Human* record = RecordOf(fight, h, slot);
  if (fight.HideFighters != 0 || h.InUse == 0 || !record || record->InUse == 0) return;
  const int32_t sx = h.PosX + fight.ViewX, sy = h.PosY + fight.ViewY;
  const bool npc = h.ManId > kNpcIdBase;
  // Large sea monsters skip the screen test, so they are drawn, and their sinking starts, even
  // with their position outside it.
  if (!PointOnScreen(sx, sy) && !(npc && IsLargeSeaMonster(h.NpcKind))) return;
  const int32_t ax = sx + 130;
  // Kinds 40000 to 40999 stand 20 pixels lower, except 40022: 40021 gets 120, 40022 gets 100.
  int32_t ay = sy + (npc && h.NpcKind / 1000 == 40 && h.NpcKind != 40022 ? 120 : 100);

  const EntrySprite sprite = EntrySpriteOf(fight, slot);
  if (sprite.kind == EntrySprite::kMercenary) {
    stage.DrawMercenary(h.LinkIndex, slot, h.Direction, h.AnimFrame, ax, ay);
  } else if (sprite.kind == EntrySprite::kFighter) {
    stage.DrawFighter(sprite.layer, slot, h.Direction, h.AnimFrame, ax, ay);
  }
  const bool player = h.ManId < kNpcIdBase;
  if (player) DrawFighterCaptions(slot, ax, ay);
  if (h.ManId == ownId) RunOwnTimedEffects();
  if (player) DrawCountdown(h, h.ManId == ownId, ax, ay, canvas);

  // The jump is taken off only now. The sprite calls got the ground position and apply the jump
  // themselves, so an earlier subtraction would lift the man effects twice. Captions and countdown
  // stay at ground level, while the formation picture and flashes rise with the fighter.
  if (h.JumpKind != 0) ay -= h.JumpHeight;
  if (h.FormationShown != 0 && h.MoveResetByte != 0 && h.CurrentAction != 1)
    DrawFrame(stage, canvas, "217", h.FormationFrame, 200, ax - 100, ay - 150);
  if (const Human* source = FlashSource(fight, h, record))
    DrawFlashes(stage, fight, *source, ax, ay, canvas);
  if (slot == 0 && fight.OwnEffectFrame != 0) {
    DrawFrame(stage, canvas, "003", fight.OwnEffectFrame, 150, ax - 70, ay - 70);
    // Moves one frame per draw, without a clock, and holds at 8; the picture shows for as long as
    // the value is not 0.
    if (fight.OwnEffectFrame < kOwnEffectLast) ++fight.OwnEffectFrame;
  }
}

void TLUMEK::DrawFighterEntry(int32_t slot) {
  if (BattleState) DrawFighterEntryOn(*this, *BattleState, slot, FrameCanvas());
}
