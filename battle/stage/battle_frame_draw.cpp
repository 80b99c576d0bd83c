// The battle's frame into the frame picture, layer by layer from the ground up to the fog.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/stage/battle_screen.h"
#include "ui/kit_clock.h"
#include "world/role/own_role_id.h"
#include "world/scene/moving_pics.h"

namespace {

bool IsSeaMonster(int32_t kind) {
  return kind >= 50001 && kind <= 50005;
}

// A dead sea monster starts fading at 250 (its action ended) and is drawn until its fade falls
// to 10; other NPCs are unaffected. A living one carries no fade, so a monster placed again in
// the slot of a faded one fades in full when it dies. `h` is the NPC's own record: the merged
// entry is rebuilt every step.
bool FadeDeadMonster(Human& h) {
  if (!IsSeaMonster(h.NpcKind)) return true;
  if (!h.Dead) {
    h.FadeLevel = 0;
    return true;
  }
  if (h.FadeLevel == 0) {
    h.FadeLevel = 250;
    h.CurrentAction = 0;
  }
  return h.FadeLevel > 10;
}

// The own man's mercenaries and NPC kind 38520 wear their owner's look.
bool DrawnAsMercenary(const Human& h) {
  return h.NpcKind == 38520 || (h.NpcKind == 38179 && h.LinkId == OwnRoleId());
}

// Most fighters stand 100 pixels below their anchor; the 40000 family (but 40022) 120.
int32_t ScreenDropFor(const Human& h, bool player) {
  return !player && h.NpcKind >= 40000 && h.NpcKind <= 40999 && h.NpcKind != 40022 ? 120 : 100;
}

// The pill effects running over the players step a frame every 100 ms.
void AdvancePillFrames(TLUMEK_Fight& state, uint32_t& stamp) {
  const uint32_t now = MainLoopClock;
  if (int32_t(now - stamp) < 100) return;
  stamp = now;
  const int32_t players = std::min<int32_t>(state.PlayerCount, TLUMEK_Fight::kSlots);
  for (int32_t i = 0; i < players; ++i) {
    Human& p = state.Players[size_t(i)];
    if (p.PillEffectA != 0) ++p.PillFrameA;
    if (p.PillEffectB != 0) {
      ++p.PillFrameB;
      ++p.PillFrameC;
    }
  }
}

// Fighters further down the field cover those above them; equal rows keep the list's order.
void DrawFightersByRow(TLUMEK& stage, TLUMEK_Fight& state) {
  static std::vector<int32_t> order;
  order.clear();
  const auto fighters = state.MergedFighters();
  const int32_t players = std::min<int32_t>(state.PlayerCount, TLUMEK_Fight::kSlots);
  for (int32_t i = 0; i < int32_t(fighters.size()); ++i) {
    if (!fighters[size_t(i)].InUse) continue;
    if (i >= players && !FadeDeadMonster(state.Npcs[size_t(i - players)])) continue;
    order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
    return fighters[size_t(a)].PosY < fighters[size_t(b)].PosY;
  });
  for (const int32_t i : order) {
    const Human& h = fighters[size_t(i)];
    const bool player = i < players;
    const int32_t x = h.PosX + state.ViewX + 130;
    const int32_t y = h.PosY + state.ViewY + ScreenDropFor(h, player);
    if (!player && DrawnAsMercenary(h)) {
      stage.DrawMercenary(h.LinkIndex, i, h.Direction, h.AnimFrame, x, y);
    } else {
      const uint8_t fighterClass = player ? 0 : IsSeaMonster(h.NpcKind) ? 2 : 1;
      stage.DrawFighter(fighterClass, i, h.Direction, h.AnimFrame, x, y);
    }
  }
}

}  // namespace

// Every step reads the state as this tick's BattleTick left it; the order is the layering.
void TLUMEK::DrawBattle() {
  TLUMEK_Fight& state = *BattleState;
  AdvancePillFrames(state, PillFrameTime);
  TMyImage* chip = FightPicture("Chip2");
  DrawFieldGround();
  if (chip) chip->DrawCellMarkers();
  DrawFightersByRow(*this, state);
  DrawFallingObjects();
  DrawFieldElements();
  // The octopus's own smoke and wreck rise over the scene's upper layers.
  DrawSeaMonsterEffects();
  if (chip) {
    chip->DrawCursorCell();
    chip->DrawBattleOverlay();
  }
  AnimateActions();
  // The fog of the fog battle drifts over everything of the field.
  if (FogActive != 0 && MovingFog) MovingFog->Draw();
}
