/*
 * Moves and animates one NPC, tick by tick. Update is the entry: while WalkState is 0 it cycles
 * the idle frame and waits out RestTime, then ChooseTarget picks a goal and a walk begins. On
 * later ticks Walk works out the position from StartX, StartY and the time since FrameTime, until
 * the NPC arrives or gives up. FrameTime therefore has two roles, the idle frame's clock and the
 * start of the walk.
 */
#include <algorithm>
#include <cmath>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/role/rules/walk_state.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kFrames = 8;
constexpr uint32_t kChatterMs = 4000;
constexpr int32_t kFarthestLeg = 3000;  // a walk longer than this either way is given up
constexpr int32_t kStandRings = 50;

// The roaming radius by move kind 2..5: the first value on normal maps, the second in the
// scene, zone and home modes.
int32_t RoamRadius(uint8_t kind, uint8_t mode) {
  // Indexed by kind - 2, so callers must pass a kind of 2 to 5; ChooseTarget returns early for
  // others.
  static constexpr int32_t kRadius[4][2] = {{75, 100}, {110, 150}, {150, 200}, {190, 250}};
  const bool wide = mode == 1 || mode == 6 || mode == 8;
  if (mode != 0 && !wide) return 75;
  return kRadius[kind - 2][wide ? 1 : 0];
}

}  // namespace

uint8_t Twb_NPC::GetFacing(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  if (fromX == toX && fromY == toY) return 4;
  constexpr double kTan = 0.41421;
  const double a = double(fromX) - toX;  // > 0: the target lies to the left
  const double b = double(toY) - fromY;  // > 0: the target lies below
  const double s1 = kTan * a - b, s2 = a - kTan * b, s3 = a + kTan * b, s4 = kTan * a + b;
  // kTan is the tangent of 22.5 degrees, which cuts the circle into eight equal sectors. From
  // (100,100) to (50,90), a = 50 and b = -10, so s1 = 30.7 and s4 = 10.7 give 2, straight left. To
  // (60,60) none of the four straight tests holds, and the signs of a and b pick the diagonal 1.
  if (s1 > 0 && s4 > 0) return 2;
  if (s1 < 0 && s4 < 0) return 6;
  if (s2 < 0 && s3 > 0) return 4;
  if (s2 > 0 && s3 < 0) return 0;
  if (a > 0) return b < 0 ? 1 : 3;
  return b < 0 ? 7 : 5;
}

void Twb_NPC::ChooseTarget() {
  // Kind 1 paces between home and point B; from anywhere else, as after a walk given up halfway,
  // it heads home first.
  if (MoveKind == 1) {
    const bool home = X == HomeX && Y == HomeY;
    TargetX = home ? PointBX : HomeX;
    TargetY = home ? PointBY : HomeY;
    return;
  }
  if (MoveKind < 2 || MoveKind > 5) return;
  const uint8_t mode = NpcSceneMode();
  const int32_t r = RoamRadius(MoveKind, mode);
  int32_t x = HomeX + SharedRandom(2 * r) - r, y = HomeY + SharedRandom(2 * r) - r;
  if (x < 1) x = 0;
  if (y < 1) y = 0;
  if ((x + y) % 2 != 0) ++x;
  // MoveToFreeSpot works on 16-bit coordinates, so a larger target is left unadjusted rather than
  // wrapped.
  if ((mode == 0 || mode == 1) && MapCtrl && x <= UINT16_MAX && y <= UINT16_MAX) {
    uint16_t fx = uint16_t(x), fy = uint16_t(y);
    if (MapCtrl->MoveToFreeSpot(fx, fy, kStandRings)) x = fx, y = fy;
  }
  TargetX = x;
  TargetY = y;
}

// Leaves ArriveTime alone, so the rest before the next walk is not restarted here.
void Twb_NPC::Stop() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  FrameTime = wb_NowTime;
  WalkState = 0;
}

void Twb_NPC::Say(const std::string& text) {
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0;
  BubbleDX = X - viewX > 400 ? -40 : 40;
  BubbleDY = -200;
  BubbleOn = 1;
  BubbleTime = wb_NowTime;
  BubbleText = text;
}

bool Twb_NPC::Walk(uint32_t now) {
  // A walk given up ends the NPC's tick: no bubble or chatter work follows.
  const auto stop = [this, now] {
    ArriveTime = now;
    WalkState = 0;
    StartX = X;
    StartY = Y;
    return true;
  };
  // 64-bit differences keep the subtraction and the squares below from overflowing.
  const int64_t dx = int64_t(TargetX) - StartX, dy = int64_t(TargetY) - StartY;
  // Also keeps the division by the distance below away from zero.
  if (dx == 0 && dy == 0) {
    ArriveTime = now;
    WalkState = 0;
    X = StartX;
    Y = StartY;
    return true;
  }
  if (dx < -kFarthestLeg || dx > kFarthestLeg || dy < -kFarthestLeg || dy > kFarthestLeg)
    return stop();
  // Recomputed from the walk's start each tick, so a slow frame does not bend the path.
  const double d = std::sqrt(double(dx * dx + dy * dy));
  // The fraction of the leg covered so far. With Speed 100 and 500 ms the NPC has gone 25 units;
  // on a leg of (30,40), length 50, that is 0.5, or (15,20) from the start.
  const double travelled = double(Speed) * double(now - FrameTime) / 2000.0 / d;
  int32_t x = int32_t(std::trunc(StartX + double(dx) * travelled));
  int32_t y = int32_t(std::trunc(StartY + double(dy) * travelled));
  if ((x + y) % 2 != 0) ++x;
  const auto clampTo = [](int32_t v, int32_t start, int32_t target) {
    return target >= start ? std::min(v, target) : std::max(v, target);
  };
  // Clamping comes after the parity step, since both that step and a late tick can carry the point
  // past the target.
  x = clampTo(x, StartX, TargetX);
  y = clampTo(y, StartY, TargetY);
  if (WalkCellBlocked(x, y)) return stop();
  X = x;
  Y = y;
  // The result of stop() is dropped on purpose: an arrival, unlike a walk given up, still gets its
  // frame and bubble work this tick.
  if (X == TargetX && Y == TargetY) stop();
  if (FrameInterval != 0 && now - WalkFrameTime > FrameInterval) {
    WalkFrameTime = now;
    Frame = uint8_t((Frame + 1) % kFrames);
  }
  return false;
}

void Twb_NPC::Update() {
  if (Visible != 1) return;
  const uint32_t now = wb_NowTime;
  if (NpcNo == 56666 && SceneCtrl && SceneCtrl->mapNumber == 2885) {
    const uint8_t look = NpcRuleValues().beastLevel;
    if (look < kSacredBeastFigures.size()) Picture = kSacredBeastFigures[look];
  }
  if (WalkState == 0) {
    if (now - FrameTime > FrameInterval) {
      Frame = uint8_t((Frame + 1) % kFrames);
      FrameTime = now;
    }
    if (MoveKind != 0 && now - ArriveTime > uint32_t(RestTime)) {
      WalkState = 1;
      ChooseTarget();
      // Walk measures from these values, so they must be reset together; an old FrameTime would
      // make the first step jump ahead.
      StartX = X;
      StartY = Y;
      FrameTime = ArriveTime = now;
      Facing = GetFacing(X, Y, TargetX, TargetY);
    }
  } else if (Walk(now)) {
    return;
  }
  if (BubbleOn && now - BubbleTime > kSpeechBubbleMs) {
    BubbleOn = 0;
    BubbleText.clear();
  }
  if (!ChatterLines[0].empty() && now - ChatterTime > kChatterMs && NpcManager) {
    // The index lives in the manager, so NPCs with chatter advance one common counter instead of
    // each keeping its own.
    int32_t& index = NpcManager->ChatterIndex;
    if (index > kChatterLines - 1) index = 0;
    ChatterTime = now;
    ChatterLine = ChatterLines[size_t(index)];
    ++index;
  }
}
