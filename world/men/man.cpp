/*
 * Moves a man over the map by walking legs, placing, stopping and jumping, and works out the speed
 * he walks at. A leg is a start point, a target and a start time: StartLegFrom records them, and
 * ApplyWalkLeg derives the shown position from them and the frame clock, so they must change
 * together. PlaceAt collapses the leg to one point. His child and followers are told of his moves,
 * and the own man's stop is reported to the server.
 */
#include "world/men/man.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/tilt_projection.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "world/men/followers/follower_walk.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/place_routines.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

// Only forwards: a point behind where he is shown does not pull him back along the leg.
void MoveForward(int32_t& current, int32_t v, int32_t target) {
  // With 100 shown and 200 as the target, 90 is ignored and 120 is taken; towards a smaller target
  // the test is mirrored.
  if (current <= target ? v >= current : v < current) current = v;
}

}  // namespace

Twb_Man::Twb_Man() {
  frameTime = wb_NowTime;
  timedEffects[0].once = 1;
}

void Twb_Man::SetId(int32_t id) {
  id_ = id;
  // Cleared first, because LinkedPlayer looks a record up only while the pointer is null and would
  // otherwise keep the old id's record.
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
  // Level 20 gives 260 and a frame delay of 100 ms, level 40 gives 540 and 48 ms. Level 2 would
  // give 8 and is raised to 20, which also keeps the division below away from zero.
  step = std::max(level * 14 - 20, 20);
  walkFrameDelay = std::min(26000 / step, 100);
  if (childFollows) Reach<SocietyPort>().SetChildSpeed(id_, step);
}

int32_t Twb_Man::GetEffectiveStep() const {
  const int32_t effective = GroupStep();
  // His child walks at his pace.
  if (childFollows && effective != reportedStep) {
    reportedStep = effective;
    Reach<SocietyPort>().SetChildSpeed(id_, effective);
  }
  return effective;
}

int32_t Twb_Man::GroupStep() const {
  if (!group) return step;
  // A group caught half changed walks at his own step.
  const Twb_Group& g = *group;
  if (!g.leader || g.count < 0 || g.count > Twb_Group::kMaxMembers) return step;
  // The leader's step opens the comparison: a leader at 260 with a member at 120 makes the whole
  // group walk at 120.
  int32_t slowest = g.leader->step;
  for (int32_t i = 0; i < g.count; ++i) {
    if (!g.members[size_t(i)]) return step;
    slowest = std::min(slowest, g.members[size_t(i)]->step);
  }
  return slowest;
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
  // A man already walking keeps his running frame, since SetAction ignores the current state; only
  // the leg and the facing change.
  SetAction(kManWalking, 0, 8, 100);
  facing = GetFacing(x_, y_, tx, ty);
}

// The blend must come before StartLegFrom, which takes the blended point as the leg's start: 100
// shown and 120 reported start it at 110. The sum is unsigned so that two large non-negative
// coordinates cannot overflow.
void Twb_Man::WalkTo(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  // Blended with where he is shown, so that a late report does not make him jump.
  x_ = int32_t((uint32_t(x_) + uint32_t(x)) >> 1);
  y_ = int32_t((uint32_t(y_) + uint32_t(y)) >> 1);
  StartLegFrom(tx, ty);
  SendFollowers(tx, ty, false);
}

void Twb_Man::StartLeg(int32_t tx, int32_t ty) {
  StartLegFrom(tx, ty);
  SendFollowers(tx, ty, true);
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
  StopFollowers();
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
  // Placed a second time, now on the free spot, so that the reports below carry the corrected
  // position.
  PlaceAt(x, y, facing);
  ManManager->pathStep = -1;
  // At sea the ship's own requests tell the server where he is.
  const SeaPort& sea = Reach<SeaPort>();
  if (!(sea.BoatManagerExists() && sea.Sailing())) Reach<ShellPort>().SetPositionAt(x_, y_, facing);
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
  if (LegTooLong(dx, dy)) {
    x_ = targetX;
    y_ = targetY;
    actionState = kManStanding;
    if (IsOwnMan() && wb_Role1) wb_Role1->walkedDistance += 1000;
    return LegStep::kEndedAtOnce;
  }
  // Recomputed from the leg's start and the clock, never accumulated.
  const LegPoint p = PointOnLeg(legStartX, legStartY, targetX, targetY, GetEffectiveStep(),
                                wb_NowTime - legStartTime);
  // A lower group step applies to the whole time since the leg began, so the computed point can
  // fall behind him; he then waits until it catches up.
  MoveForward(x_, p.x, targetX);
  MoveForward(y_, p.y, targetY);
  if (x_ == targetX && y_ == targetY) actionState = kManStanding;
  return LegStep::kMoved;
}

void Twb_Man::StartJump(int32_t sx, int32_t sy, int32_t tx, int32_t ty) {
  if (tx == x_ && ty == y_) return;
  if (childFollows) Reach<SocietyPort>().JumpWithOwner(id_, tx, ty);
  x_ = legStartX = sx;
  y_ = legStartY = sy;
  targetX = tx;
  targetY = ty;
  legStartTime = wb_NowTime;
  facing = GetFacing(sx, sy, tx, ty);
  actionState = kManJumping;  // the running frame goes on
  const TiltPoint from = ScreenToGround(float(sx), float(sy));
  const TiltPoint to = ScreenToGround(float(tx), float(ty));
  const float o = std::sqrt((from.x - to.x) * (from.x - to.x) + (from.y - to.y) * (from.y - to.y));
  // The launch speed of a throw at 60 degrees: half of it goes along the ground and 0.866 of it
  // upwards, so that a pull of 0.008 per 5 ms tick brings him down at distance o. For o = 433, r
  // is 2, the ground speed 1 and vz -1.732, which makes 433 ticks in the air.
  const float r = std::sqrt(0.008f * o / 0.866f);
  jump.vz = -r * 1.732f / 2;
  // A jump on the spot (he stood elsewhere) goes straight up and down.
  jump.vx = o > 0 ? (to.x - from.x) * r / (2 * o) : 0;
  jump.vy = o > 0 ? (to.y - from.y) * r / (2 * o) : 0;
  // A third of that flight: 2 x 1.732 x 5 / 0.024 gives 721 ms out of about 2165.
  jump.walkTime = int32_t(-2 * jump.vz * 5 / 0.024f);
  jump.groundX = from.x;
  jump.groundY = from.y;
  jump.groundZ = 0;
}
