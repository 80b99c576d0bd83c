// A man's step of every 20 ms tick.
#include <cmath>

#include "base/now_time.h"
#include "gfx/tilt_projection.h"
#include "world/men/man.h"
#include "world/men/training_pills.h"
#include "world/role/own_role.h"
#include "world/role/rules/walk_state.h"
#include "world/scene/client_switches.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

bool WalkCellBlocked(int32_t x, int32_t y) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (mode == 0) return GroundDrawer && GroundDrawer->TestCellBit(x / 16, y / 16);
  if (mode == 1) return SceneHandle && SceneHandle->IsBlocked(y / 20, x / 20);
  return false;
}

namespace {

// How long the running animation frame lasts in the action state.
uint32_t FrameLength(const Twb_Man& man) {
  switch (man.actionState) {
    case kManStanding:
    case kManTeleporting:
      return man.frameDelay + 50u;
    case kManWalking:
      return uint32_t(man.walkFrameDelay);
    case kManJumping:
      return 50;
    default:
      return man.frameDelay;
  }
}

}  // namespace

bool Twb_Man::UpdateWalk() {
  const int32_t x0 = x_, y0 = y_;
  if (ApplyWalkLeg() == LegStep::kEndedAtOnce) return false;
  if (IsOwnMan()) {
    // The race keeps the own rider in the middle of the screen.
    if (wb_Role1 && wb_Role1->race.racing && MapCtrl) MapCtrl->CenterView(x_, y_);
  } else if (GmSwitch == 0 && WalkCellBlocked(x_, y_)) {
    // The own man's path keeps off blocked cells; others are stopped where the server's walk
    // would lead them through one. A game master sees them walk where the server says.
    if (WalkCellBlocked(targetX, targetY)) {
      x_ = x0;
      y_ = y0;
    } else {
      x_ = targetX;
      y_ = targetY;
    }
    StopAtCurrentPosition();
  }
  if (x_ == targetX && y_ == targetY) actionState = kManStanding;
  if (IsOwnMan() && wb_Role1) {
    const double dx = double(x_) - x0, dy = double(y_) - y0;
    wb_Role1->walkedDistance += float(std::sqrt(dx * dx + dy * dy));
  }
  return true;
}

void Twb_Man::UpdateJump(uint32_t elapsed) {
  const float t = float(elapsed);
  const float x = jump.groundX + t * jump.vx / 5;
  const float y = jump.groundY + t * jump.vy / 5;
  const float z = jump.groundZ + t * jump.vz / 5 + 0.004f * t * t / 25;
  if (z > 0) {
    x_ = targetX;
    y_ = targetY;
    actionState = kManStanding;
    return;
  }
  const TiltPoint screen = ProjectToScreen(x, y, z);
  x_ = int32_t(screen.x);
  y_ = int32_t(screen.y);
  if ((x_ + y_) & 1) ++x_;
}

void Twb_Man::Update() {
  const uint32_t now = wb_NowTime;
  AdvanceGlowFrames(*this);
  if (IsOwnMan()) RunTrainingPills(map);
  if (frameDelay != 0 && now - frameTime > FrameLength(*this)) {
    frameTime = now;
    if (++frame >= frameCount) frame = 0;
  }
  const uint32_t elapsed = now - legStartTime;
  switch (actionState) {
    case kManWalking:
      if (!UpdateWalk()) return;
      break;
    case kManJumping:
      UpdateJump(elapsed);
      break;
    case kManTeleporting:
      UpdateTeleportEffect(*this);
      break;
    case kManSpiralling:
      if (spiral.active) UpdateSpiral(elapsed);
      break;
    default:
      break;
  }
  if (bubbleShown && now - bubbleTime > kSpeechBubbleMs) {
    bubbleShown = 0;
    bubbleText.clear();
  }
  UpdateFollowers();
  ExpireTimedMark();
}
