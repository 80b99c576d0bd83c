// A child's frame on the map: its animation, the straight legs it walks (recomputed from the
// leg's start each frame, so frame jitter never drifts it), its leaps over the tilted ground and
// the own child's news request while it is away on a trip.
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "base/now_time.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "gfx/tilt_projection.h"
#include "net/requests_mail.h"
#include "world/men/followers/follower_walk.h"
#include "world/scene/place_routines.h"

namespace {

constexpr uint32_t kAwayNewsEveryMs = 300'000;
constexpr uint8_t kAwayNewsRequest = 29;
constexpr uint16_t kLeapFrameDelay = 50;

bool IsAwayState(uint8_t state) {
  return state == kChildAwayFirst || state == kChildAwaySecond;
}

// Steps the animation frame once its delay has passed.
void StepChildFrame(TVorn_ChildMan& child, uint32_t otherDelay) {
  if (child.FrameDelay == 0) return;
  const uint32_t delay = child.Action == TVorn_ChildMan::kStanding  ? child.FrameDelay + 50u
                         : child.Action == TVorn_ChildMan::kWalking ? uint32_t(child.WalkFrameDelay)
                                                                    : otherDelay;
  if (wb_NowTime - child.FrameTime <= delay) return;
  child.FrameTime = wb_NowTime;
  if (++child.Frame >= child.FrameCount) child.Frame = 0;
}

// Where the running leg stands now: walked from its start at the child's speed, x + y made
// even, never past the target.
std::pair<int32_t, int32_t> ChildLegPoint(const TVorn_ChildMan& c) {
  const LegPoint p =
      PointOnLeg(c.LegStartX, c.LegStartY, c.TargetX, c.TargetY, c.Speed, wb_NowTime - c.LegTime);
  return {p.x, p.y};
}

bool IsEmptyLeg(const TVorn_ChildMan& c) {
  return c.TargetX == c.LegStartX && c.TargetY == c.LegStartY;
}

}  // namespace

void TVorn_ChildMan::UpdateOnLand() {
  StepChildFrame(*this, kLeapFrameDelay);
  const bool own = ChildManager && ChildManager->OwnChild == this;
  if (IsAwayState(State) && own && wb_NowTime - RequestTime > kAwayNewsEveryMs) {
    Action = kStanding;
    if (MailRequests* sender = MailSender()) sender->SendChildCommand(kAwayNewsRequest, {});
    RequestTime = wb_NowTime;
    return;
  }
  switch (Action) {
    case kStanding:
      if (WhirlFlags & 2) UpdateWhirl();
      return;
    case kWalking:
      if (!IsEmptyLeg(*this)) {
        std::tie(X, Y) = ChildLegPoint(*this);
        if (X != TargetX || Y != TargetY) return;
      }
      Action = kStanding;
      if (IsAwayState(State)) NextRoutePoint();
      return;
    case kJumping: {
      const float t = float(wb_NowTime - LegTime);
      const float gx = t * JumpVX / 5 + JumpX0, gy = t * JumpVY / 5 + JumpY0;
      const float gz = t * JumpVZ / 5 + JumpZ0 + 0.004f * t * t / 25;
      if (gz > 0) {
        X = TargetX;
        Y = TargetY;
        Action = kStanding;
        return;
      }
      const TiltPoint s = ProjectToScreen(gx, gy, gz);
      X = int32_t(s.x);
      Y = int32_t(s.y);
      if ((X + Y) % 2 != 0) ++X;
      return;
    }
    default:
      return;
  }
}

void TVorn_ChildMan::UpdateOnShip() {
  StepChildFrame(*this, FrameDelay);
  if (Action != kWalking) return;
  if (!IsEmptyLeg(*this)) {
    std::tie(BoatX, BoatY) = ChildLegPoint(*this);
    if (BoatX != TargetX || BoatY != TargetY) return;
  }
  Action = kStanding;
}

void TVorn_ChildMan::StartLeg(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  LegStartX = X;
  LegStartY = Y;
  LegTime = wb_NowTime;
  SetAction(kWalking, 0, 8, 100);
  Facing = GetFacingDirection(X, Y, x, y);
}

void TVorn_ChildMan::StartShipLeg(int32_t x, int32_t y) {
  TargetX = x;
  TargetY = y;
  LegStartX = BoatX;
  LegStartY = BoatY;
  LegTime = wb_NowTime;
  SetAction(kWalking, 0, 8, 100);
  Facing = GetFacingDirection(BoatX, BoatY, x, y);
}

void TVorn_ChildMan::StartJump(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
  if (targetX == X && targetY == Y) return;
  X = LegStartX = startX;
  Y = LegStartY = startY;
  TargetX = targetX;
  TargetY = targetY;
  LegTime = wb_NowTime;
  Facing = GetFacingDirection(X, Y, TargetX, TargetY);
  Action = kJumping;
  const TiltPoint g = ScreenToGround(float(X), float(Y));
  const TiltPoint h = ScreenToGround(float(TargetX), float(TargetY));
  const float d = std::sqrt((g.x - h.x) * (g.x - h.x) + (g.y - h.y) * (g.y - h.y));
  const float v = std::sqrt(0.008f * d / 0.866f);
  JumpVZ = -v * 1.732f / 2;
  // A leap from its target onto itself only drops: no sideways speed to divide out.
  JumpVX = d > 0 ? (h.x - g.x) * v / (2 * d) : 0;
  JumpVY = d > 0 ? (h.y - g.y) * v / (2 * d) : 0;
  JumpDuration = uint32_t(-2 * JumpVZ * 5 / 0.024f);
  JumpX0 = g.x;
  JumpY0 = g.y;
  JumpZ0 = 0;
}
