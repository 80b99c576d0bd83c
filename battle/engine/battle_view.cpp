// The visible part of the battlefield: scrolling by keys and screen edges, following the own
// fighter, centring requests, the clamp to the field, and the shake of heavy effects.
#include <algorithm>

#include "base/list_has.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"

namespace {

constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;
// The field must reach this far down; the command bar covers the rest of the screen.
constexpr int32_t kFieldBottom = 565;
constexpr int32_t kKeyStep = 60, kEdgeStep = 30;
constexpr int32_t kShakeSpan = 20;
constexpr int32_t kWatchedKindsFixedCentre[] = {5, 11, 13, 15};
// The commands whose effect area follows the aim.
constexpr uint8_t kAreaCommands[] = {2, 3, 4, 5, 6, 17, 19, 20, 22, 23, 24, 25, 27};
// A fighter is drawn 81 pixels left of and 91 above its cell's anchor; the screen centre.
constexpr int32_t kFighterDX = 81, kFighterDY = 91;
constexpr int32_t kCentreX = 400, kCentreY = 300;

}  // namespace

int32_t TLUMEK_Fight::ViewLeftLimit() const {
  return BattleKind == 4 || BattleKind == 9 ? 200 : 0;
}

void TLUMEK_Fight::ScrollView() {
  const int32_t left = ViewLeftLimit();
  const bool held = BattleScreen && BattleScreen->GaugesHeld;
  if (!held) {
    const bool keyed = KeyScrollLeft || KeyScrollRight || KeyScrollUp || KeyScrollDown;
    const bool toLeft = keyed ? KeyScrollLeft != 0 : MouseX <= 1;
    const bool toRight = keyed ? KeyScrollRight != 0 : MouseX >= kScreenWidth - 3;
    const bool toTop = keyed ? KeyScrollUp != 0 : MouseY <= 1;
    const bool toBottom = keyed ? KeyScrollDown != 0 : MouseY >= kScreenHeight - 3;
    const int32_t step = keyed ? kKeyStep : kEdgeStep;
    if (toLeft && ViewX <= left) ViewX += step;
    if (toRight && ViewX + FieldWidth >= kScreenWidth) ViewX -= step;
    if (toTop && ViewY <= 0) ViewY += step;
    if (toBottom && ViewY + FieldHeight >= kFieldBottom) ViewY -= step;
  }
  if ((FollowDX < 0 && ViewX + FieldWidth >= kScreenWidth) || (FollowDX > 0 && ViewX <= 0))
    ViewX += FollowDX;
  if ((FollowDY < 0 && ViewY + FieldHeight >= kScreenHeight) || (FollowDY > 0 && ViewY <= 0))
    ViewY += FollowDY;
  if ((CentreDX > 0 && ViewX + FieldWidth >= kScreenWidth) || (CentreDX < 0 && ViewX <= 0))
    ViewX -= CentreDX;
  if ((CentreDY > 0 && ViewY + FieldHeight >= kScreenHeight) || (CentreDY < 0 && ViewY <= 0))
    ViewY -= CentreDY;
  ViewX = std::min(ViewX, left);
  ViewY = std::min(ViewY, 0);
  if (ViewX + FieldWidth < kScreenWidth) ViewX = kScreenWidth - FieldWidth;
  if (ViewY + FieldHeight < kFieldBottom) ViewY = kFieldBottom - FieldHeight;
  FollowDX = FollowDY = CentreDX = CentreDY = 0;
  if (WreckShaking) ShakeAim();
}

void TLUMEK_Fight::ShakeAim() {
  ViewX += SharedRandom(kShakeSpan) - kShakeSpan / 2;
  ViewY += SharedRandom(kShakeSpan) - kShakeSpan / 2;
  MarkRange(0, 0);
  if (AimY == PrevAimY && AimX == PrevAimX) return;
  if (!InGrid(AimY, AimX)) return;  // an aim byte past the last cell names no cell
  const CellRecord& aimed = CellRecordAt(AimY, AimX);
  AimMarkX = aimed.BaseX + ViewX + 48;
  AimMarkY = aimed.BaseY + ViewY + 16;
  if (ListHas(kAreaCommands, PendingCommand)) MarkRange(5, 0);
  RefreshAimHover();
}

void TLUMEK_Fight::CenterView(int32_t x, int32_t y) {
  const bool watching = JoinMode == kWatcherJoinMode;
  if (ListHas(kWatchedKindsFixedCentre, int32_t(BattleKind))) {
    if (watching) {
      // The watcher of these kinds sees the middle of the field.
      x = FieldWidth / 2 - kFighterDX;
      y = FieldHeight / 2 - kFighterDY;
      MouseX = kCentreX;
      MouseY = kCentreY;
    }
  } else {
    if (watching) {
      const int32_t players = std::min<int32_t>(PlayerCount, kSlots);
      for (int32_t i = 0; i < players; ++i) {
        const Human& h = Players[size_t(i)];
        if (!h.InUse || h.ManId != OpponentNumber) continue;
        if (!InGrid(h.CellY, h.CellX)) break;  // a cell byte past the grid: no place to show
        const CellRecord& cell = CellRecordAt(h.CellY, h.CellX);
        x = cell.PixelX - kFighterDX - ViewX;
        y = cell.PixelY - kFighterDY - ViewY;
        MouseX = h.PosX;
        MouseY = h.PosY;
        break;
      }
    }
    const int32_t npcs = std::min<int32_t>(NpcCount, kSlots);
    for (int32_t i = 0; i < npcs; ++i) {
      const Human& npc = Npcs[size_t(i)];
      if (npc.InUse && npc.NpcKind == Human::kMercenaryKind && npc.LinkId == Players[0].ManId) {
        x = npc.PosX;
        y = npc.PosY;
        break;
      }
    }
  }
  CentreDX = x + kFighterDX - kCentreX + ViewX;
  CentreDY = y + kFighterDY - kCentreY + ViewY;
}
