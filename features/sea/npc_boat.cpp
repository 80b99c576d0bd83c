/*
 * Moves one computer ship per frame and decides where it sails. Tick advances the position by at
 * most one step a call, holds it at the sea's low edges and tests for land; on the client whose
 * own role id equals targetId it also calls SteerAfterStep and the gunnery. SteerAfterStep turns
 * its decision into a new course through SetCourse, which stores the course locally and sends it
 * as a request.
 */
#include "features/sea/npc_boat.h"

#include <string>

#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/boat_motion.h"
#include "features/sea/boat_types.h"
#include "features/sea/frame_time.h"
#include "features/sea/sea_geometry.h"
#include "gfx/cache_pic_db.h"
#include "net/requests_recreation.h"
#include "world/role/own_role_id.h"

namespace {

constexpr int32_t kNpcKinds = 6;
constexpr uint8_t kNpcCourseSub = 60;
constexpr uint32_t kDestinationMs = 4000, kAimMs = 8000, kShotMs = 1000;

}  // namespace

std::unique_ptr<TVorn_NpcBoat> TVorn_NpcBoat::Create(uint8_t kind) {
  if (kind < 1 || kind > kNpcKinds) return nullptr;
  return std::make_unique<TVorn_NpcBoat>(kind);
}

TVorn_NpcBoat::TVorn_NpcBoat(uint8_t shipKind) : kind(shipKind) {
  TakeBoatType(*this, shipKind);
  // Stays -1 while there is no picture database.
  markerPicture = CachePicDB ? CachePicDB->FindPicture("seaf78") : -1;
}

void TVorn_NpcBoat::GetBowPoint(int32_t& bowX, int32_t& bowY) const {
  BoatBowPoint(*this, kind, bowX, bowY);
}

void TVorn_NpcBoat::SetState(uint8_t newState) { ChangeBoatState(*this, newState); }

const TVorn_Boat* TVorn_NpcBoat::ChasedBoat() const {
  if (!BoatManager || targetId == 0) return nullptr;
  return BoatManager->GetBoat(BoatManager->IndexOfBoat(targetId));
}

// Keeps the present position as the start of the course, then sends ship id, heading, target x,
// target y and direction in that order. Without a sender the local state still changes.
void TVorn_NpcBoat::SetCourse(int32_t toX, int32_t toY) {
  destinationX = toX;
  destinationY = toY;
  courseStartX = x;
  courseStartY = y;
  SetState(kBoatSailing);
  const uint8_t d = Direction(x, y, toX, toY);
  heading = uint16_t(Heading(d, x, y, toX, toY));
  if (RecreationRequests* sender = RecreationSender()) {
    sender->SendShipCommand(kNpcCourseSub, LeIntToBytes(id) + LeWordToBytes(heading) +
                                               LeWordToBytes(uint16_t(toX)) +
                                               LeWordToBytes(uint16_t(toY)) + char(d));
  }
}

void TVorn_NpcBoat::Tick() {
  const uint32_t now = FrameTimeMs();
  if (now < nextStepTime) return;
  const bool steeredHere = targetId != 0 && targetId == OwnRoleId();
  if (state == kBoatSailing) {
    if (now - nextStepTime >= kBoatStepMs) {
      // One step per call: nextStepTime grows by one interval, not to now, so a late frame is made
      // up over the following ticks.
      x = StepCoordinate(x, courseX);
      y = StepCoordinate(y, courseY);
      nextStepTime += kBoatStepMs;
    }
    if (x < 0 || y < 0) {
      x = x < 0 ? 0 : x;
      y = y < 0 ? 0 : y;
      SetState(kBoatIdle);
    }
    const bool blocked = BoatAgainstLand(kind, direction, x, y);
    if (blocked) courseX = courseY = 0;
    // The state is tested again because the edge check above may just have set the ship idle.
    if (state == kBoatSailing && now - lastDestinationTime > kDestinationMs && steeredHere) {
      SteerAfterStep(blocked, now);
    }
  }
  // A sunk ship gets no frame, gunnery or wake updates from here.
  if (state == kBoatSunk) return;
  AdvanceBoatFrames(*this, now);
  if (steeredHere) {
    if (now - lastAimTime > kAimMs) PickAimTargets();
    if (!volleyDone && now - lastShotTime > kShotMs) FireVolley();
  }
  AdvanceBoatWake(*this, now);
}

// Blocked by land it heads home; otherwise it keeps a running patrol course or picks the next
// destination, and stops when there is none.
void TVorn_NpcBoat::SteerAfterStep(bool blocked, uint32_t now) {
  if (blocked) {
    const int32_t row = BoatManager ? BoatManager->IndexOfServerShip(id) : -1;
    if (row < 0) return;
    const ServerShipRow& home = BoatManager->serverShips[size_t(row)];
    if (home.HomeX() != destinationX && home.HomeY() != destinationY) {
      SetCourse(home.HomeX(), home.HomeY());
      lastDestinationTime = now;
    }
    return;
  }
  if (InPatrolBox(x, y) && state != kBoatIdle && (courseX != 0 || courseY != 0)) return;
  if (ChooseDestination()) {
    SetCourse(destinationX, destinationY);
    // ChooseDestination stamps this time only when it draws a patrol cell, so a chase needs it set
    // here.
    lastDestinationTime = now;
  } else {
    SetState(kBoatIdle);
  }
}
