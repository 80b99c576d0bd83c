#include "world/man.h"

#include <algorithm>
#include <cmath>

#include "base/now_time.h"
#include "world/group_manager.h"
#include "world/man_manager.h"
#include "world/player_manager.h"
#include "world/map_ctrl.h"
#include "world/place_routines.h"
#include "world/scene_ctrl.h"
#include "world/scene_handle.h"
#include "world/scene_link.h"

namespace {

// Walking covers step / 2000 pixels per millisecond.
constexpr double kStepPerPixelMs = 2000;

// A leg position far beyond any map stays representable until it is clamped to the target.
int64_t Trunc(double v) {
  return int64_t(std::clamp(v, -1e12, 1e12));
}

// A point past the target (seen from the leg's start) is the target.
int32_t ClampToTarget(int64_t v, int32_t start, int32_t target) {
  if (target >= start && v >= target) return target;
  if (target <= start && v <= target) return target;
  return int32_t(v);
}

// Only forwards: a point behind where he is shown does not pull him back along the leg.
void MoveForward(int32_t& current, int32_t v, int32_t target) {
  if (current <= target ? v >= current : v < current) current = v;
}

}  // namespace

Twb_Man::Twb_Man() {
  frameTime = wb_NowTime;
  timedEffects[0].once = 1;
}

void Twb_Man::SetId(int32_t id) {
  id_ = id;
  player = nullptr;
  LinkedPlayer();
}

Twb_Player* Twb_Man::LinkedPlayer() {
  if (!player && PlayerManager) player = PlayerManager->GetPlayer(PlayerManager->AddPlayer(id_));
  return player;
}

bool Twb_Man::IsOwnMan() const {
  return GetOwnMan() == this;
}

uint8_t Twb_Man::GetFacing(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return GetFacingDirection(x0, y0, x1, y1);
}

void Twb_Man::SetSpeed(uint8_t level) {
  step = std::max(level * 14 - 20, 20);
  walkFrameDelay = std::min(26000 / step, 100);
}

void Twb_Man::SetAction(uint8_t state, uint8_t frameNumber, uint8_t frames, uint16_t delay) {
  if (state == actionState) return;
  actionState = state;
  frame = frameNumber;
  frameCount = frames;
  frameDelay = delay;
}

void Twb_Man::StartLegFrom(int32_t tx, int32_t ty) {
  targetX = tx;
  targetY = ty;
  legStartX = x_;
  legStartY = y_;
  legStartTime = wb_NowTime;
  SetAction(kManWalking, 0, 8, 100);
  facing = GetFacing(x_, y_, tx, ty);
}

void Twb_Man::WalkTo(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  // Blended with where he is shown, so that a late report does not make him jump.
  x_ = int32_t((uint32_t(x_) + uint32_t(x)) >> 1);
  y_ = int32_t((uint32_t(y_) + uint32_t(y)) >> 1);
  StartLegFrom(tx, ty);
}

void Twb_Man::StartLeg(int32_t tx, int32_t ty) {
  StartLegFrom(tx, ty);
}

void Twb_Man::PlaceAt(int32_t x, int32_t y, uint8_t facingTo) {
  x_ = targetX = legStartX = x;
  y_ = targetY = legStartY = y;
  legStartTime = wb_NowTime;
  SetAction(kManStanding, 0, 8, 100);
  facing = facingTo;
}

void Twb_Man::PlaceFacing(int32_t x, int32_t y) {
  PlaceAt(x, y, GetFacing(x_, y_, x, y));
}

void Twb_Man::StopAtCurrentPosition() {
  PlaceAt(x_, y_, facing);
  if (!IsOwnMan()) return;
  // The own man is not left on a blocked cell of the grid he walks on.
  const int32_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  int32_t x = x_, y = y_;
  if (mode == 1 && SceneHandle) {
    SceneHandle->FindFreeSpot(x, y);
  } else if (MapCtrl && mode == 0) {
    MapCtrl->SnapToFreeCell(x, y);
  } else if (MapCtrl && (mode == 6 || mode == 8)) {
    MapCtrl->SnapToFreeLayoutCell(x, y);
  }
  PlaceAt(x, y, facing);
  ManManager->pathStep = -1;
  SceneShell().SetPositionAt(x_, y_, facing);
  // The leader's stop places his group around him.
  if (groupLeader && GroupManager && GroupManager->ownGroup)
    GroupManager->ownGroup->SendPlace(x_, y_, facing);
}

void Twb_Man::UpdateWalkTime() {
  if (actionState != kManWalking) return;
  const int64_t dx = int64_t(x_) - legStartX, dy = int64_t(y_) - legStartY;
  const uint32_t elapsed = wb_NowTime - legStartTime;
  if (dx > 10000 || dx < -10000 || dy > 10000 || dy < -10000 || step <= 0) {
    legStartTime = wb_NowTime;
  } else {
    const int64_t spent = int64_t(std::sqrt(double(dx * dx + dy * dy)) / step);
    legStartTime = spent < int64_t(elapsed) ? legStartTime + uint32_t(spent) : wb_NowTime;
  }
  legStartX = x_;
  legStartY = y_;
}

LegStep Twb_Man::ApplyWalkLeg() {
  const int32_t dx = targetX - legStartX, dy = targetY - legStartY;
  if (dx == 0 && dy == 0) {
    actionState = kManStanding;
    return LegStep::kEndedAtOnce;
  }
  if (dx < -kLegLimit || dx >= kLegLimit || dy < -kLegLimit || dy >= kLegLimit) {
    x_ = targetX;
    y_ = targetY;
    actionState = kManStanding;
    return LegStep::kEndedAtOnce;
  }
  // Recomputed from the leg's start and the clock, never accumulated.
  const float distance = std::sqrt(float(dx * dx + dy * dy));
  const int64_t travel = int64_t(GetEffectiveStep()) * (wb_NowTime - legStartTime);
  const double scale = double(distance) * kStepPerPixelMs;
  int64_t nx = Trunc(legStartX + double(dx * travel) / scale);
  int64_t ny = Trunc(legStartY + double(dy * travel) / scale);
  // Walking keeps x + y even.
  if (nx + ny > 0 && (nx + ny) % 2 == 1) ++nx;
  MoveForward(x_, ClampToTarget(nx, legStartX, targetX), targetX);
  MoveForward(y_, ClampToTarget(ny, legStartY, targetY), targetY);
  if (x_ == targetX && y_ == targetY) actionState = kManStanding;
  return LegStep::kMoved;
}
