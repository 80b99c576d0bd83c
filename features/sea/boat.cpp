/*
 * Moves a player ship between server updates and answers clicks on it. SetCourse turns the ship to
 * sailing and, for the own ship, sends the new heading to the server; Tick then steps the position
 * until it meets the target and carries the player's man along. Click takes the player from the
 * sea to the deck scene. The ship manager's ownShip pointer decides whose clicks and courses
 * count, while Tick also compares the ship's id with the player's role.
 */
#include "features/sea/boat.h"

#include <cstdlib>
#include <string>

#include "features/sea/boat_manager.h"
#include "features/sea/boat_motion.h"
#include "features/sea/boat_types.h"
#include "features/sea/frame_time.h"
#include "features/sea/sea_geometry.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kSeaBaseMap = 9857;
constexpr uint16_t kSmallDeckMap = 9903, kLargeDeckMap = 9902;
constexpr int32_t kDeckCursorShape = 11;
constexpr uint8_t kCourseSub = 16;
// A click this close to the current heading changes nothing worth telling the server.
constexpr int32_t kHeadingSlack = 2;

uint16_t CurrentMap() { return SceneCtrl ? SceneCtrl->mapNumber : 0; }

}  // namespace

// The constructor takes any number, so the type is checked here first and the caller must expect
// null.
std::unique_ptr<TVorn_Boat> TVorn_Boat::Create(uint8_t type) {
  if (!BoatTypeOf(type)) return nullptr;
  return std::make_unique<TVorn_Boat>(type);
}

TVorn_Boat::TVorn_Boat(uint8_t hullType) : type(hullType) {
  TakeBoatType(*this, hullType);
}

// The manager holds the own ship by plain pointer as well, which would dangle if it were not
// cleared here.
TVorn_Boat::~TVorn_Boat() {
  if (BoatManager && BoatManager->ownShip == this) BoatManager->ownShip = nullptr;
}

void TVorn_Boat::GetBowPoint(int32_t& bowX, int32_t& bowY) const {
  BoatBowPoint(*this, type, bowX, bowY);
}

void TVorn_Boat::SetState(uint8_t newState) { ChangeBoatState(*this, newState); }

void TVorn_Boat::SetPosition(int32_t px, int32_t py) {
  x = stepX = px;
  y = stepY = py;
}

uint16_t TVorn_Boat::DeckMap(uint8_t hullType) {
  const bool small = hullType == 1 || hullType == 2 || hullType == 7 || hullType == 8;
  return small ? kSmallDeckMap : kLargeDeckMap;
}

bool TVorn_Boat::IsOwnShip() const { return BoatManager && BoatManager->ownShip == this; }

void TVorn_Boat::Click() {
  if (type == 8 || !BoatManager || !BoatManager->atSea || !IsOwnShip()) return;
  if (CurrentMap() == kSeaBaseMap && Reach<ChatPort>().HeadquartersWarMarked()) return;
  // The own ship may carry another role's id; a man at his post there is refused the deck with a
  // notice.
  if (OwnRoleId() != id && Reach<SeaPort>().OwnManAtPost()) {
    Reach<ChatPort>().AddNotice("你不是待命人员，无法到甲板上", 0);
    return;
  }
  if (Cursor) Cursor->SetCursorKind(kDeckCursorShape);
  BoatManager->deckView = true;
  Reach<SeaPort>().ShowDeckControls();
  if (SceneCtrl) SceneCtrl->ReenterSceneMap(DeckMap(type));
  Reach<SeaPort>().QueueSupplyButton();
  // shipFiresMade keeps a second visit to the deck from starting the fires again.
  if (BoatManager->ownHullLow && !BoatManager->shipFiresMade) BoatManager->StartShipFires();
}

void TVorn_Boat::SetCourse(int32_t toX, int32_t toY) {
  if (hidden) return;
  lastTargetX = targetX;
  lastTargetY = targetY;
  SetState(kBoatSailing);
  const uint8_t d = Direction(x, y, toX, toY);
  // Other ships get the sailing state and nothing more; a repeated target is not sent again.
  if (!IsOwnShip() || (toX == lastTargetX && toY == lastTargetY)) return;
  const uint16_t h = uint16_t(Heading(d, x, y, toX, toY));
  // With heading 45, a new heading of 47 is dropped and 48 is sent.
  if (std::abs(int32_t(heading) - int32_t(h)) <= kHeadingSlack) return;
  heading = h;
  if (RecreationRequests* sender = RecreationSender()) {
    sender->SendShipCommand(kCourseSub, LeWordToBytes(h) + LeWordToBytes(uint16_t(toX)) +
                                            LeWordToBytes(uint16_t(toY)) + char(d));
  }
  Reach<SeaPort>().MarkSailButtonSailing();
}

void TVorn_Boat::Tick() {
  const uint32_t now = FrameTimeMs();
  // Besides pacing the ship, this keeps the unsigned subtraction below from wrapping.
  if (now < nextStepTime) return;
  const bool own = id != 0 && id == OwnRoleId();
  Twb_Man* ownMan = own ? GetOwnMan() : nullptr;
  if (own && !contactReported && ownMan) CheckContact(ownMan->GetX(), ownMan->GetY());
  if (own && CurrentMap() == kSeaBaseMap && zoneSide < 2) UpdateGates();
  if (state == kBoatSailing) {
    // Arrival is an exact match of both coordinates, and it ends the tick before the frames
    // advance.
    if (stepX == targetX && stepY == targetY) {
      SetState(kBoatIdle);
      return;
    }
    if (now - nextStepTime >= kBoatStepMs) {
      SetPosition(StepCoordinate(stepX, courseX), StepCoordinate(stepY, courseY));
      // The time moves on by one interval, not to now, so a ship three intervals late makes its
      // three steps over the next three ticks.
      nextStepTime += kBoatStepMs;
    }
    if (ownMan) {
      ownMan->SetX(x);
      ownMan->SetY(y);
    }
    if (x < 0 || y < 0) {
      SetPosition(x < 0 ? 0 : x, y < 0 ? 0 : y);
      SetState(kBoatIdle);
    }
    // The course is cleared against land, but the state is left as it is.
    if (BoatAgainstLand(type, direction, x, y)) courseX = courseY = 0;
    if (IsOwnShip() && BoatManager->raining && !BoatManager->rainArea.Contains(x, y)) {
      BoatManager->StopSeaRain();
    }
  }
  // A wreck keeps its last frame and wake.
  if (state == kBoatSunk) return;
  AdvanceBoatFrames(*this, now);
  AdvanceBoatWake(*this, now);
}
