// A man's step of every 20 ms tick.
#include "base/now_time.h"
#include "world/men/man.h"
#include "world/men/training_pills.h"
#include "world/role/rules/walk_state.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

bool WalkCellBlocked(int32_t x, int32_t y) {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (mode == 0) return GroundDrawer && GroundDrawer->TestCellBit(x / 16, y / 16);
  if (mode == 1) return SceneHandle && SceneHandle->IsBlocked(y / 20, x / 20);
  return false;
}

void Twb_Man::Update() {
  const uint32_t now = wb_NowTime;
  UpdateTeleportEffect(*this);
  AdvanceGlowFrames(*this);
  if (IsOwnMan()) RunTrainingPills(map);
  if (frameDelay != 0) {
    uint32_t delay = frameDelay;
    if (actionState == kManStanding || actionState == 5) delay = frameDelay + 50u;
    if (actionState == kManWalking) delay = uint32_t(walkFrameDelay);
    if (actionState == 4) delay = 50;
    if (now - frameTime > delay) {
      frameTime = now;
      if (++frame >= frameCount) frame = 0;
    }
  }
  if (actionState == kManWalking) {
    const int32_t x0 = x_, y0 = y_;
    if (ApplyWalkLeg() == LegStep::kEndedAtOnce) return;
    // The own man's path keeps off blocked cells; others are stopped where the server's walk
    // would lead them through one.
    if (!IsOwnMan() && WalkCellBlocked(x_, y_)) {
      if (WalkCellBlocked(targetX, targetY)) {
        x_ = x0;
        y_ = y0;
      } else {
        x_ = targetX;
        y_ = targetY;
      }
      StopAtCurrentPosition();
    }
  }
  if (actionState == kManSpiralling && spiral.active) UpdateSpiral(now - legStartTime);
  if (bubbleShown && now - bubbleTime > kSpeechBubbleMs) {
    bubbleShown = 0;
    bubbleText.clear();
  }
  UpdateFollowers();
}
