// The ship manager's server records (message 186): computer ships, moves, hulls, wrecks, states.
#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/frame_time.h"
#include "features/sea/npc_boat.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/slot_rule.h"

namespace {

// Id 4 bytes, x, y and hull 2 each, target 4.
constexpr size_t kNpcRecordBytes = 14;
// Id 4 bytes, course 2 by 2, two bytes that are not read, position and destination 8, direction 1.
constexpr size_t kMoveRecordBytes = 19;
constexpr int32_t kCourseOffset = 30000;
constexpr int32_t kSinkDrop = 70;  // a wreck lies this far below where the ship went down

// Hull max and shots a volley by computer-ship kind 1..6.
constexpr uint16_t kNpcHullMax[] = {0, 500, 1000, 1500, 2000, 2500, 3000};
// Entry 0 of both tables is never read, because AddNpcBoat turns kind 0 away first.
constexpr uint8_t kNpcVolley[] = {0, 1, 1, 2, 2, 3, 3};

// A box kept on the sea: left and top at least 0, a right edge past 12799 at 12750, a bottom
// edge past 9599 at 9550.
Rect OnTheSea(Rect box) {
  if (box.left < 0) box.left = 0;
  if (box.top < 0) box.top = 0;
  if (box.right > 12799) box.right = 12750;
  if (box.bottom > 9599) box.bottom = 9550;
  return box;
}

void LogShortRecord(const char* what, size_t size, size_t needed) {
  char text[96];
  std::snprintf(text, sizeof text, "ship record %s: %zu bytes, %zu needed; dropped", what, size,
                needed);
  WriteErrorLog(text);
}

}  // namespace

// Around (12700, 100) the raw box (12450, -100, 12950, 300) becomes (12450, 0, 12750, 300).
Rect TVorn_BoatManager::PatrolBox(int32_t x, int32_t y) {
  return OnTheSea({x - 250, y - 200, x + 250, y + 200});
}

// A row in the server's ship table replaces the given point with that ship's home; a row outside
// the table keeps the point passed in.
Rect TVorn_BoatManager::ChaseBox(int32_t row, int32_t x, int32_t y) const {
  if (row >= 0 && row < serverShipCount) {
    x = serverShips[size_t(row)].HomeX();
    y = serverShips[size_t(row)].HomeY();
  }
  return OnTheSea({x - 850, y - 600, x + 850, y + 600});
}

// Returns the slot taken or -1. The last decimal digit of the id is the ship's kind: an id ending
// in 3 gets a hull maximum of 1500 and 2 shots a volley, while endings 0 and 7 to 9 are refused.
int32_t TVorn_BoatManager::AddNpcBoat(int32_t id, int32_t x, int32_t y, int16_t hull,
                                      int32_t target, bool hullIsMax) {
  // Only computer-ship ids: a smaller one would never be found again by the id rule.
  if (id <= kLastPlayerShipId) {
    WriteErrorLog("computer ship record with player id " + std::to_string(id) + "; dropped");
    return -1;
  }
  const uint8_t kind = uint8_t(id % 10);
  if (kind < 1 || kind > 6) return -1;
  const int32_t row = IndexOfServerShip(id);
  const int32_t slot = FindFreeNpcSlot();
  if (slot < 0) return -1;
  std::unique_ptr<TVorn_NpcBoat> ship = TVorn_NpcBoat::Create(kind);
  if (!ship) return -1;
  // The slot is counted only once the ship exists, so a failed Create leaves the count and the
  // high mark alone.
  TakeSlot(slot, npcBoatCount, npcHighMark);
  ship->id = id;
  ship->name = row >= 0 ? serverShips[size_t(row)].Name() : std::string();
  ship->x = x;
  ship->y = y;
  ship->hullMax = kNpcHullMax[kind];
  ship->hull = hullIsMax ? ship->hullMax : uint16_t(hull);
  ship->shotsPerVolley = kNpcVolley[kind];
  // The chase box lies around the home place when the table knows the ship, the patrol box around
  // the position it appears at.
  ship->chaseBox = ChaseBox(row, x, y);
  ship->patrolBox = PatrolBox(x, y);
  ship->MakePatrolCells(ship->patrolBox);
  ship->SetState(target != 0 ? kBoatSailing : kBoatIdle);
  ship->targetId = target;
  // The local pointer is empty after the move, so the hull is set through a reference to the ship
  // in its slot.
  TVorn_NpcBoat& held = *(npcBoats[size_t(slot)] = std::move(ship));
  SetNpcHull(held, int16_t(held.hull), held.hullMax);
  return slot;
}

// The record gives the current hull, so hullIsMax is false; the maximum still comes from the kind.
int32_t TVorn_BoatManager::ReadBoat(std::string_view record) {
  if (record.size() < kNpcRecordBytes) {
    LogShortRecord("100", record.size(), kNpcRecordBytes);
    return -1;
  }
  const char* r = record.data();
  return AddNpcBoat(LoadLeI32(r), LoadLe16(r + 4), LoadLe16(r + 6), int16_t(LoadLe16(r + 8)),
                    LoadLeI32(r + 10), false);
}

// Makes a ship from the server's table alone: hullIsMax replaces the hull of 0 with the kind's
// maximum, and target 0 leaves it idle. An id without a row is placed at (0, 0).
int32_t TVorn_BoatManager::ReadServerShip(int32_t id) {
  const int32_t row = IndexOfServerShip(id);
  const int32_t x = row >= 0 ? serverShips[size_t(row)].HomeX() : 0;
  const int32_t y = row >= 0 ? serverShips[size_t(row)].HomeY() : 0;
  return AddNpcBoat(id, x, y, 0, 0, true);
}

// The id is looked up among the computer ships first and then among the others; an unknown id
// changes nothing.
void TVorn_BoatManager::ReadBoatMove(std::string_view record) {
  if (record.size() < kMoveRecordBytes) {
    LogShortRecord("27", record.size(), kMoveRecordBytes);
    return;
  }
  const char* r = record.data();
  const int32_t id = LoadLeI32(r);
  // Courses travel as unsigned 16-bit values raised by 30000, so that negative ones fit: 29950
  // means -50.
  const int32_t courseX = int32_t(LoadLe16(r + 4)) - kCourseOffset;
  const int32_t courseY = int32_t(LoadLe16(r + 6)) - kCourseOffset;
  const int32_t x = LoadLe16(r + 10), y = LoadLe16(r + 12);
  const int32_t toX = LoadLe16(r + 14), toY = LoadLe16(r + 16);
  const uint8_t direction = uint8_t(r[18]);
  if (TVorn_NpcBoat* ship = NpcBoatById(id)) {
    // A move that arrives after the sinking must not set the wreck sailing again.
    if (ship->state == kBoatSunk) return;
    ship->courseX = courseX;
    ship->courseY = courseY;
    ship->x = x;
    ship->y = y;
    ship->destinationX = toX;
    ship->destinationY = toY;
    ship->SetState(kBoatSailing);
    ship->nextStepTime = FrameTimeMs();
    ship->direction = direction;
    return;
  }
  TVorn_Boat* ship = BoatById(id);
  if (!ship || ship->state == kBoatSunk) return;
  ship->courseX = courseX;
  ship->courseY = courseY;
  ship->SetPosition(x, y);
  ship->targetX = toX;
  ship->targetY = toY;
  ship->SetState(kBoatSailing);
  ship->nextStepTime = FrameTimeMs();
  ship->direction = direction;
  // A destination with a 0 in either coordinate leaves the heading as it was.
  if (toX != 0 && toY != 0) ship->heading = uint16_t(Heading(direction, x, y, toX, toY));
}

// The new value is stored and then handed on together with the ship's maximum. An id matches one
// class at most here, computer ships first.
void TVorn_BoatManager::UpdateHull(int32_t id, int16_t hull) {
  if (TVorn_NpcBoat* ship = NpcBoatById(id)) {
    ship->hull = uint16_t(hull);
    SetNpcHull(*ship, hull, ship->hullMax);
  } else if (TVorn_Boat* boat = BoatById(id)) {
    boat->hull = hull;
    SetHull(*boat, hull, boat->hullMax);
  }
}

void TVorn_BoatManager::SinkBoat(int32_t id, int32_t x, int32_t y) {
  const uint32_t now = FrameTimeMs();
  if (TVorn_NpcBoat* ship = NpcBoatById(id)) {
    ship->x = x;
    ship->y = y + kSinkDrop;
    ship->frame = 0;
    // With a count of 1, AdvanceBoatFrames always wraps back to frame 0, so the wreck keeps a
    // single picture.
    ship->frameCount = 1;
    ship->SetState(kBoatSunk);
    ship->sinkTime = now;
    ship->nextStepTime = now;
    SetNpcHull(*ship, -1, ship->hullMax);
    return;
  }
  TVorn_Boat* ship = BoatById(id);
  if (!ship) return;
  ship->SetPosition(x, y + kSinkDrop);
  ship->frame = 0;
  ship->frameCount = 1;
  ship->SetState(kBoatSunk);
  ship->nextStepTime = now;
  SetHull(*ship, -1, ship->hullMax);
  // Reached only for ships that are not computer ships, as those returned above.
  ReleaseNpcChaser(id);
}

void TVorn_BoatManager::SetBoatSailing(int32_t id, uint8_t flag) {
  // Any flag other than 1 means idle.
  const uint8_t state = flag == 1 ? kBoatSailing : kBoatIdle;
  if (TVorn_NpcBoat* ship = NpcBoatById(id)) ship->SetState(state);
  if (TVorn_Boat* ship = BoatById(id)) ship->SetState(state);
}

void TVorn_BoatManager::SetNpcTarget(int32_t id, int32_t target) {
  TVorn_NpcBoat* ship = NpcBoatById(id);
  // A wreck keeps its state and target.
  if (!ship || ship->state == kBoatSunk) return;
  ship->targetId = target;
  ship->SetState(kBoatSailing);
}

void TVorn_BoatManager::PlaceBoat(int32_t id, int32_t x, int32_t y) {
  TVorn_Boat* ship = BoatById(id);
  if (!ship) return;
  ship->SetPosition(x, y);
  // The target follows the position, so the destination from before the move is dropped.
  ship->targetX = x;
  ship->targetY = y;
}
