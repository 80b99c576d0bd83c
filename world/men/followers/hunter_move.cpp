// The roaming monster's movement: rest and roam round home, the encounter test, the chase of the
// man the server names, catching the own man or letting him go.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "net/requests_work.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr int32_t kHunterFrames = 8;
constexpr uint32_t kRequestRepeatMs = 4000, kEncounterWaitMs = 4000, kContactTestGapMs = 2000;
constexpr uint32_t kContactGapMs = 10000, kQuickContactGapMs = 300;
constexpr int32_t kQuickRestCutMs = 600;
constexpr int32_t kHunterFarthestLeg = 3000;  // a walk longer than this either way is given up
constexpr int32_t kCatchDistance = 60, kLoseDistance = 800, kFarDistance = 5000;
constexpr int64_t kReplanSquare = 30000;  // the chased man moved more than about 173 pixels
constexpr int32_t kEncounterReachX = 600, kEncounterReachY = 450;
constexpr int32_t kStandRingsOfHunter = 50;

uint8_t HunterMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// The monsters of the hunting grounds (and of the advanced hunt) rest and meet quicker.
bool QuickHunt() {
  const Twb_Man* own = GetOwnMan();
  return (own && own->map >= 10611 && own->map <= 10643) || Reach<SkillsPort>().HuntFlag();
}

// These monsters keep off the 48-pixel block map instead of the 16-pixel walk bits.
bool KeepsOffBlocks(uint16_t npcNo) {
  return npcNo == 50012 || (npcNo >= 50016 && npcNo <= 50020);
}

// The walk grid of the scene mode as a monster reads it, in cells of `cell` pixels.
struct HunterGrid {
  int32_t cell = 0;
  Twb_FindPath* finder = nullptr;
  // Cells this many columns or rows apart have no chase path; a roam's far cell is brought
  // within the roam reach of the start.
  int32_t chaseC = 0, chaseR = 0;
  int32_t roamC = 0, roamR = 0;
};

// False for a mode without a walk grid or before its finder exists. The finders are shared, among
// the monsters and with the wandering pet, so a window and its path hold only until the next use.
bool GridOf(uint8_t mode, HunterGrid& grid) {
  if (mode == 0) {
    // In field order: cell size, finder, chase limits, roam reach. The limits keep both ends of a
    // path inside the window that FillWindow centres between them.
    grid = {16, FindPathB.get(), 49, 37, 48, 36};
  } else if (mode == 1) {
    grid = {NQV_SceneHandle::kCell, FindPathD.get(), 40, 30, 38, 28};
  } else {
    return false;
  }
  return grid.finder != nullptr;
}

bool CellBlocked(uint8_t mode, uint16_t npcNo, int32_t column, int32_t row) {
  if (mode == 0) {
    if (!GroundDrawer) return true;
    return KeepsOffBlocks(npcNo) ? GroundDrawer->IsBlockedAt(column * 16, row * 16)
                                 : GroundDrawer->TestCellBit(column, row);
  }
  // The scene takes row before column, the ground column before row.
  return !SceneHandle || SceneHandle->IsBlocked(row, column);
}

bool PixelBlocked(uint8_t mode, uint16_t npcNo, int32_t x, int32_t y) {
  if (mode == 0) {
    if (!GroundDrawer) return true;
    return KeepsOffBlocks(npcNo) ? GroundDrawer->IsBlockedAt(x, y)
                                 : GroundDrawer->TestCellBit(x / 16, y / 16);
  }
  if (mode == 1)
    return !SceneHandle ||
           SceneHandle->IsBlocked(y / NQV_SceneHandle::kCell, x / NQV_SceneHandle::kCell);
  return false;
}

// The window of the grid centred between two cells, filled with the monster's blocked cells;
// its first cell.
PathCell FillWindow(const HunterGrid& grid, uint8_t mode, uint16_t npcNo, PathCell a, PathCell b) {
  // With a window 51 cells wide, columns 100 and 120 give the origin 110 - 25 = 85, so the two
  // ends stand in window columns 15 and 35. Adding the origin turns a window cell back into a map
  // cell.
  Twb_FindPath& f = *grid.finder;
  const PathCell origin{(a.column + b.column) / 2 - f.width / 2,
                        (a.row + b.row) / 2 - f.height / 2};
  for (int32_t r = 0; r < f.height; ++r)
    for (int32_t c = 0; c < f.width; ++c)
      f.SetCell(
          c, r,
          CellBlocked(mode, npcNo, origin.column + c, origin.row + r) ? Twb_FindPath::kBlocked : 0);
  return origin;
}

int32_t LeashOf(uint8_t mode) {
  return mode == 0 ? 450 : mode == 1 ? 600 : -1;
}

// A square round home, not round the monster. Chase asks it about the monster's position,
// CheckEncounter about the man's. The -1 of a mode without a leash lets no point pass.
bool InLeash(const Twb_Hunter& h, int32_t x, int32_t y) {
  const int32_t r = LeashOf(HunterMode());
  return r >= 0 && std::abs(x - h.HomeX) <= r && std::abs(y - h.HomeY) <= r;
}

bool IsGuiseLook(uint8_t look) {
  return (look >= 11 && look <= 18) || (look >= 138 && look <= 145);
}

// The second corner of the shortest path from the monster to (toX, toY) on the grid of the
// mode (its end when it runs straight), as a cell centre.
bool ChasePathOn(uint8_t mode, const Twb_Hunter& hunter, int32_t toX, int32_t toY, int32_t& x,
                 int32_t& y) {
  HunterGrid grid;
  if (!GridOf(mode, grid)) return false;
  Twb_FindPath& f = *grid.finder;
  const PathCell from{hunter.X / grid.cell, hunter.Y / grid.cell};
  const PathCell to{toX / grid.cell, toY / grid.cell};
  if (std::abs(to.column - from.column) >= grid.chaseC ||
      std::abs(to.row - from.row) >= grid.chaseR)
    return false;
  const PathCell origin = FillWindow(grid, mode, hunter.NpcNo, from, to);
  if (!f.Search(from.column - origin.column, from.row - origin.row, to.column - origin.column,
                to.row - origin.row))
    return false;
  // MakeSegments splits the points Search left in the finder; the first turn is the start of
  // segment 1. Only that straight piece is walked before Chase plans again, so its steps go
  // without a test for blocked cells.
  f.MakeSegments();
  // A straight path leads to the man's own cell.
  const PathCell corner = f.segmentCount < 2 ? f.points[size_t(f.pointCount - 1)]
                                             : f.points[size_t(f.segmentStarts[1])];
  x = (origin.column + corner.column) * grid.cell + grid.cell / 2;
  y = (origin.row + corner.row) * grid.cell + grid.cell / 2;
  return true;
}

}  // namespace

Twb_Man* Twb_Hunter::ChaseTarget() const {
  return ChaseTargetId != 0 && ManManager ? ManManager->GetManById(ChaseTargetId) : nullptr;
}

// Makes the leg empty and restarts its times. Roam reads an empty leg as arrival and Chase as a
// call for a new plan. State is left alone, so callers set it themselves.
void Twb_Hunter::Stop() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  WalkStartTime = StateTime = wb_NowTime;
}

// StateTime starts the 4 s after which Update sends the request again; that goes on until SetState
// or ResetAll moves the monster out of kReleased.
void Twb_Hunter::SendRelease() {
  StateTime = wb_NowTime;
  State = kReleased;
  if (auto* sender = WorkSender()) sender->SendMonsterLeave({HunterNo});
}

void Twb_Hunter::ShowByHour() {
  Visible = 1;
  // Hour 255 means always shown. With first above last the span crosses midnight: 20 to 4 hides
  // only the hours 5 to 19. Otherwise both ends count as shown, and equal ends leave that single
  // hour.
  const uint8_t first = ShowFrom[3], last = ShowUntil[3];
  if (first == 255) return;
  const uint8_t h = SceneCtrl ? SceneCtrl->gameHour : 0;
  if (first == last) {
    Visible = h == first;
  } else if (first > last) {
    Visible = !(h > last && h < first);
  } else {
    Visible = !(h < first || h > last);
  }
}

void Twb_Hunter::ChooseTarget() {
  const uint8_t mode = HunterMode();
  if (mode == 6 || mode == 8) return;
  const int32_t r = mode == 1 ? 150 : 110;
  // The point is picked round home rather than round the monster: with HomeX 1000 on a normal map,
  // x falls between 890 and 1109.
  int32_t x = HomeX + SharedRandom(2 * r) - r, y = HomeY + SharedRandom(2 * r) - r;
  if (x < 1) x = 0;
  if (y < 1) y = 0;
  if ((x + y) % 2 != 0) ++x;
  // MoveToFreeSpot is given 16-bit values, so larger coordinates skip it rather than wrap.
  if (MapCtrl && x <= UINT16_MAX && y <= UINT16_MAX) {
    uint16_t fx = uint16_t(x), fy = uint16_t(y);
    if (MapCtrl->MoveToFreeSpot(fx, fy, kStandRingsOfHunter)) x = fx, y = fy;
  }
  HunterGrid grid;
  const bool nearHome = std::abs(X - HomeX) <= r && std::abs(Y - HomeY) <= r;
  // Inside the home box the point is taken without a look at the ground between; Roam tests each
  // step and rests at the first blocked one.
  if (nearHome || !GridOf(mode, grid)) {
    TargetX = x;
    TargetY = y;
    return;
  }
  // From outside the home box: as far along the straight line towards the point as is free.
  Twb_FindPath& f = *grid.finder;
  const PathCell from{X / grid.cell, Y / grid.cell};
  const PathCell far{std::clamp(x / grid.cell, from.column - grid.roamC, from.column + grid.roamC),
                     std::clamp(y / grid.cell, from.row - grid.roamR, from.row + grid.roamR)};
  const PathCell origin = FillWindow(grid, mode, NpcNo, from, far);
  f.LinePath(from.column - origin.column, from.row - origin.row, far.column - origin.column,
             far.row - origin.row);
  // No free way towards the point: the target becomes the monster's own place, and Roam turns the
  // empty leg into a rest.
  if (f.pointCount < 2) {
    TargetX = X;
    TargetY = Y;
    return;
  }
  const PathCell end = f.points[size_t(f.pointCount - 1)];
  TargetX = (origin.column + end.column) * grid.cell + grid.cell / 2;
  TargetY = (origin.row + end.row) * grid.cell + grid.cell / 2;
}

bool Twb_HunterManager::ChasePath16(const Twb_Hunter& hunter, int32_t toX, int32_t toY, int32_t& x,
                                    int32_t& y) const {
  return ChasePathOn(0, hunter, toX, toY, x, y);
}

bool Twb_HunterManager::ChasePath20(const Twb_Hunter& hunter, int32_t toX, int32_t toY, int32_t& x,
                                    int32_t& y) const {
  return ChasePathOn(1, hunter, toX, toY, x, y);
}

// ChasedX and ChasedY keep where the man stood at planning, the base for Chase's test of how far
// he has moved. With no path the old target stays: after Stop or arrival that is an empty leg, so
// Chase plans again next tick, and in mid-leg the walk goes on.
void Twb_Hunter::PlanChase() {
  const Twb_Man* chased = ChaseTarget();
  if (!chased) return;
  ChasedX = chased->GetX();
  ChasedY = chased->GetY();
  const uint8_t mode = HunterMode();
  int32_t x = 0, y = 0;
  const bool found =
      HunterManager && ((mode == 0 && HunterManager->ChasePath16(*this, ChasedX, ChasedY, x, y)) ||
                        (mode == 1 && HunterManager->ChasePath20(*this, ChasedX, ChasedY, x, y)));
  if (found) {
    TargetX = x;
    TargetY = y;
  }
  Facing = Twb_NPC::GetFacing(X, Y, TargetX, TargetY);
}

// Speed is pixels per 2 s. From (0, 0) to (300, 400), 500 long, at speed 100 after 500 ms the
// share is 100 * 500 / (2000 * 500) = 0.05, giving (15, 20); the odd sum then makes it (16, 20).
// The leg must not be empty, since its length divides; Roam and Chase handle that case beforehand.
bool Twb_Hunter::WalkPoint(uint32_t elapsed, int32_t speed, bool testBlocked, int32_t& x,
                           int32_t& y) const {
  const int64_t dx = int64_t(TargetX) - StartX, dy = int64_t(TargetY) - StartY;
  // Recomputed from the walk's start each tick, so a slow frame does not bend the path.
  const double d = std::sqrt(double(dx * dx + dy * dy));
  const double travelled = double(speed) * double(elapsed) / (2000.0 * d);
  x = int32_t(std::trunc(StartX + double(dx) * travelled));
  y = int32_t(std::trunc(StartY + double(dy) * travelled));
  if ((x + y) % 2 != 0) ++x;
  const auto clampTo = [](int32_t v, int32_t start, int32_t target) {
    return target >= start ? std::min(v, target) : std::max(v, target);
  };
  // Holds overshoot and the added pixel at the target, so the callers' exact arrival test can
  // succeed.
  x = clampTo(x, StartX, TargetX);
  y = clampTo(y, StartY, TargetY);
  return !testBlocked || !PixelBlocked(HunterMode(), NpcNo, x, y);
}

void Twb_Hunter::Update() {
  if (Visible != 1) return;
  const uint32_t now = wb_NowTime;
  const int32_t rest = RestTime - (QuickHunt() ? kQuickRestCutMs : 0);
  if (FrameInterval != 0 && now - FrameTime > FrameInterval) {
    // Keeps the remainder: 250 ms after the last frame at an interval of 100, FrameTime becomes
    // now - 50. The picture still moves one frame only.
    FrameTime = now - (now - FrameTime) % FrameInterval;
    Frame = uint8_t((Frame + 1) % kHunterFrames);
  }
  switch (State) {
    case kResting:
      Rest(now, rest);
      break;
    case kReleased:
    case kCaught:
      if (now - StateTime > kRequestRepeatMs) SendRelease();
      break;
    case kRoaming:
      Roam(now);
      break;
    case kEncounterAsked:
      if (now - StateTime > kEncounterWaitMs) {
        Stop();
        State = kResting;
      }
      break;
    case kChasing:
      if (Twb_Man* chased = ChaseTarget()) Chase(now, *chased);
      break;
    default:
      break;
  }
}

void Twb_Hunter::Rest(uint32_t now, int32_t rest) {
  // The signed 64-bit compare matters when the quick hunt cut makes rest negative; unsigned, -100
  // would become a wait of 4294967196 ms.
  if (int64_t(now - StateTime) <= rest) return;
  State = kRoaming;
  ChooseTarget();
  StartX = X;
  StartY = Y;
  WalkStartTime = StateTime = now;
  Facing = Twb_NPC::GetFacing(X, Y, TargetX, TargetY);
  // Comes last, because it may replace kRoaming with kEncounterAsked.
  CheckEncounter(now);
}

void Twb_Hunter::Roam(uint32_t now) {
  const auto restHere = [this, now] {
    State = kResting;
    StateTime = now;
    StartX = X;
    StartY = Y;
  };
  const int32_t dx = TargetX - StartX, dy = TargetY - StartY;
  if (dx == 0 && dy == 0) {
    StateTime = now;
    State = kResting;
    X = StartX;
    Y = StartY;
    return;
  }
  if (std::abs(dx) > kHunterFarthestLeg || std::abs(dy) > kHunterFarthestLeg) return restHere();
  int32_t x = 0, y = 0;
  if (!WalkPoint(now - WalkStartTime, WalkSpeed, true, x, y)) return restHere();
  X = x;
  Y = y;
  if (X == TargetX && Y == TargetY) restHere();
  CheckEncounter(now);
}

// The chase is walked for whichever man is named, but catching and releasing are acted on for the
// own man only; close to or far from another man the monster waits for a report.
void Twb_Hunter::Chase(uint32_t now, Twb_Man& chased) {
  const bool own = &chased == GetOwnMan();
  const int32_t dx = chased.GetX() - X, dy = chased.GetY() - Y;
  const double d = std::abs(dx) >= kHunterFarthestLeg || std::abs(dy) >= kHunterFarthestLeg
                       ? kFarDistance
                       : std::sqrt(double(dx) * dx + double(dy) * dy);
  if (d < kCatchDistance) {
    if (own) Catch();
    return;
  }
  if (d > kLoseDistance) {
    if (own) SendRelease();
    return;
  }
  const auto replan = [this, now] {
    StartX = X;
    StartY = Y;
    WalkStartTime = now;
    PlanChase();
  };
  if (TargetX == StartX && TargetY == StartY) {
    X = TargetX;
    Y = TargetY;
    replan();
  } else if (std::abs(TargetX - X) >= kHunterFarthestLeg ||
             std::abs(TargetY - Y) >= kHunterFarthestLeg) {
    TargetX = X;
    TargetY = Y;
    replan();
  } else {
    WalkPoint(now - WalkStartTime, ChaseSpeed, false, X, Y);
    // A man 150 and 100 pixels off his planned place gives 32500 and a new plan; 120 and 100 give
    // 24400 and the leg goes on.
    const int64_t mx = int64_t(chased.GetX()) - ChasedX, my = int64_t(chased.GetY()) - ChasedY;
    if ((X == TargetX && Y == TargetY) || mx * mx + my * my > kReplanSquare) replan();
  }
  if (own && !InLeash(*this, X, Y)) SendRelease();
}

void Twb_Hunter::Catch() {
  Stop();
  if (Rusk_Event && Rusk_Event->CanObjectFight(ObjectIndex)) {
    StartEvents();
  } else {
    SendRelease();
  }
}

void Twb_Hunter::StartEvents() {
  State = kCaught;
  if (HunterManager) {
    HunterManager->TriggeredHunterNo = HunterNo;
    HunterManager->ReleaseOthers(HunterNo);
  }
  // Happen comes last, when the state and TriggeredHunterNo are already set and the other chasers
  // let go.
  if (Rusk_Event && Rusk_Objects && ObjectIndex < TRusk_objArray::kSlots)
    Rusk_Event->Happen(ObjectIndex, EventSource::OfObject(Rusk_Objects->Items[ObjectIndex]));
}

void Twb_Hunter::CheckEncounter(uint32_t now) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  // SetState restarts ContactTime when the own man's chase begins or ends, and ResetAll does so
  // for all monsters, which gives the man a pause of 10 s, or 300 ms in a quick hunt.
  if (now - ContactTime < (QuickHunt() ? kQuickContactGapMs : kContactGapMs)) return;
  if (Reach<SeaPort>().OwnShipType() == 7) return;
  if (own->fixedFigure == 27068 && SceneCtrl && SceneCtrl->gameHour < 3) return;
  if (own->cart != 0) return;
  const int32_t ox = own->GetX(), oy = own->GetY();
  if (std::abs(ox - X) > kEncounterReachX || std::abs(oy - Y) > kEncounterReachY) return;
  if (!InLeash(*this, ox, oy)) return;
  if (now - ContactTestTime <= kContactTestGapMs) return;
  // Set only once the man is in reach, but before the fight test, so a refusal there also waits 2
  // s.
  ContactTestTime = now;
  if (!Rusk_Event || !Rusk_Event->CanObjectFight(ObjectIndex)) return;
  StateTime = now;
  State = kEncounterAsked;
  // For a guise look nothing is sent; the monster still waits in kEncounterAsked and rests again
  // after 4 s.
  if (!IsGuiseLook(own->GetLook()) && WorkSender()) WorkSender()->SendMonsterMeet({HunterNo});
}
