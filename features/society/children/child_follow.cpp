// A child in state 0 goes with its owner: others' children walk one straight leg to a free spot
// near the owner's target; the own child finds a path around obstacles on the walk grid of the
// scene kind (its own finders, so the own man's path is never overwritten) and walks it leg by
// leg as it stops.
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "base/file_log.h"
#include "base/port.h"
#include "features/society/children/child_manager.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "ui/ports/sea_port.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/layout_waypoints.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/map/window_walk.h"
#include "world/scene/place_routines.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

// Distances to the free spot beside the owner.
constexpr int32_t kWalkSpot = 60, kCartSpot = 40;
constexpr uint8_t kShipPlaceFacing = 6, kCartFacing = 4;
// Edge length of a walk cell on each grid. A path must be read back with the cell size it was
// found with, which is why StepOwnPath chooses the finder and the size by the same test.
constexpr int32_t kGroundCell = 16, kSeaCell = 20;

// Without a scene controller this gives 0, which callers cannot tell from a real mode 0.
uint8_t SceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

bool AtSea() {
  const SeaPort& sea = Reach<SeaPort>();
  return sea.BoatManagerExists() && sea.Sailing();
}

// Handed to the path finder as its test for a cell. With no ground drawer every cell counts as
// blocked, so no path is planned over unknown ground.
bool GroundBlocked(int32_t column, int32_t row) {
  return !GroundDrawer || GroundDrawer->TestCellBit(column, row) ||
         (ChildManager && ChildManager->IsBlockedByObject(column, row));
}

bool SeaBlocked(int32_t column, int32_t row) {
  // The scene handle takes the row first, the reverse of this function's own order.
  return !SceneHandle || SceneHandle->IsBlocked(row, column);
}

// Asks for one layout in mode 8 and the other in every other mode; the result may be null, which
// the callers check.
const LayoutCells* FollowedLayout() {
  const uint8_t mode = SceneMode();
  return Reach<HousingPort>().LayoutCellsOf(mode == 8);
}

int32_t ViewCell(int32_t view, int32_t cell) {
  // -5 / 16 gives 0 and -17 / 16 gives -1, where rounding down would give -1 and -2.
  return view / cell;  // truncating toward zero
}

}  // namespace

// ---- Orders from the owner ----

void TVorn_ChildManager::FollowOwnerLeg(int32_t childId, int32_t tx, uint8_t facing, int32_t ty) {
  TVorn_ChildMan* child = GetChild(IndexOfChild(childId));
  // A child that is in another state than with its owner ignores the order and keeps what it is
  // doing.
  if (!child || child->State != kChildWithOwner) return;
  const MapPoint spot = FreeSpotOrPoint(tx, ty, kWalkSpot, facing);
  child->StartLeg(spot.x, spot.y);
}

// Picks the way of walking by scene mode: 0 searches the 16-pixel grid, 1 and 8 take one straight
// leg, 6 plans over the layout, and other modes do nothing. The later legs of a found path come
// from StepOwnPath.
void TVorn_ChildManager::FollowOwnOwner(int32_t tx, int32_t ty, uint8_t facing) {
  if (!OwnChild || OwnChild->State != kChildWithOwner) return;
  const uint8_t mode = SceneMode();
  if (mode == 0 || mode == 1 || mode == 8) {
    const std::optional<MapPoint> spot = FindFreeSpotNear(tx, ty, kWalkSpot, facing);
    // Without a free spot the child is left alone, and a path it is already walking goes on. Mode
    // 6 differs: there the owner's point itself serves as the goal.
    if (!spot) return;
    // Ends the old path, or StepOwnPath would take it up again once a new straight leg is done.
    PathStep = -1;
    if (mode == 0) {
      FollowOnGrid16(spot->x, spot->y);
    } else {
      OwnChild->StartLeg(spot->x, spot->y);
    }
  } else if (mode == 6) {
    const MapPoint spot = FreeSpotOrPoint(tx, ty, kWalkSpot, facing);
    FollowOnLayout(spot.x, spot.y);
  }
}

void TVorn_ChildManager::FollowAtSea(int32_t tx, int32_t ty, uint8_t facing) {
  if (!OwnChild) return;
  const MapPoint spot = FreeSpotOrPoint(tx, ty, kWalkSpot, facing);
  FollowOnSeaGrid20(spot.x, spot.y);
}

// The child's id is the owner's id plus a fixed offset, as in the other orders by owner id. The
// jump ends exactly on the given point, with no search for a free spot beside it.
void TVorn_ChildManager::JumpWithOwner(int32_t ownerId, int32_t tx, int32_t ty) {
  TVorn_ChildMan* child = GetChild(IndexOfChild(ownerId + TVorn_ChildMan::kIdOffset));
  if (!child || child->State != kChildWithOwner) return;
  child->StartJump(child->X, child->Y, tx, ty);
}

// Reaches further than the walking orders: the speed is set in every state except the two away
// states, not just when the child is with its owner.
void TVorn_ChildManager::SetChildSpeed(int32_t ownerId, int32_t speed) {
  TVorn_ChildMan* child = GetChild(IndexOfChild(ownerId + TVorn_ChildMan::kIdOffset));
  if (!child || child->State == kChildAwayFirst || child->State == kChildAwaySecond) return;
  child->Speed = speed;
}

void TVorn_ChildManager::BoardCart(int32_t ownerSlot, int32_t cart) {
  const Twb_Man* owner = ManManager ? ManManager->GetMan(ownerSlot) : nullptr;
  if (!owner) return;
  // ownerSlot finds the man, but the child must be looked up by the man's id, which is a different
  // number.
  TVorn_ChildMan* child = GetChild(IndexOfChild(owner->Id() + TVorn_ChildMan::kIdOffset));
  if (!child || child->State != kChildWithOwner) return;
  // The child is put straight onto a spot near the owner, 40 away instead of the 60 used for
  // walking, and no leg is started.
  const MapPoint spot = FreeSpotOrPoint(owner->GetX(), owner->GetY(), kCartSpot, owner->facing);
  child->X = spot.x;
  child->Y = spot.y;
  child->Facing = kCartFacing;
  // -1 means the cart the owner is on; any other value is taken as it is.
  child->CartId = cart == -1 ? owner->cart : cart;
}

void TVorn_ChildManager::SetOnBoat(int32_t ownerId, int32_t value) {
  if (TVorn_ChildMan* child = GetChild(IndexOfChild(ownerId + TVorn_ChildMan::kIdOffset)))
    child->OnBoat = value;
}

// The position on a ship is kept in BoatX and BoatY, apart from X and Y, so the child's place on
// the map is not changed here.
void TVorn_ChildManager::PlaceOnShip(int32_t ownerId, int32_t x, int32_t y) {
  TVorn_ChildMan* child = GetChild(IndexOfChild(ownerId + TVorn_ChildMan::kIdOffset));
  if (!child) return;
  const MapPoint spot = FreeSpotOrPoint(x, y, kWalkSpot, kShipPlaceFacing);
  child->BoatX = spot.x;
  child->BoatY = spot.y;
}

void TVorn_ChildManager::MoveOnShip(uint8_t mode, int32_t ownerId, int32_t x, int32_t y,
                                    uint8_t facing) {
  TVorn_ChildMan* child = GetChild(IndexOfChild(ownerId + TVorn_ChildMan::kIdOffset));
  if (!child) return;
  // Mode 1 walks the child to a free spot near the point. Any other mode puts it exactly on the
  // point at once, and facing is then unused.
  if (mode == 1) {
    const MapPoint spot = FreeSpotOrPoint(x, y, kWalkSpot, facing);
    child->StartShipLeg(spot.x, spot.y);
    return;
  }
  child->BoatX = x;
  child->BoatY = y;
}

// ---- The own child's paths ----

bool TVorn_ChildManager::IsBlockedByObject(int32_t col, int32_t row) const {
  // The cheap question whether there can be blockers comes first, since this runs for cell after
  // cell during a path search.
  return ItemNpcManager && ItemNpcManager->BlockersPossible() &&
         ItemNpcManager->HitsBlocker(col, row);
}

void TVorn_ChildManager::FollowOnGrid16(int32_t gx, int32_t gy) {
  if (!OwnChild) return;
  TVorn_ChildMan& child = *OwnChild;
  const int32_t c0 = MapCtrl ? ViewCell(MapCtrl->ViewX, kGroundCell) : 0;
  const int32_t r0 = MapCtrl ? ViewCell(MapCtrl->ViewY, kGroundCell) : 0;
  // Reset before any return, so that whatever happens below, no step of the former path is left to
  // walk.
  PathStep = -1;
  // Start and goal in one cell need no search: x 35 and 47 are both in column 2, while 48 is
  // already in column 3.
  if (child.X / kGroundCell == gx / kGroundCell && child.Y / kGroundCell == gy / kGroundCell) {
    child.StartLeg(gx, gy);
    return;
  }
  if (!FindPathG) {
    child.StartLeg(gx, gy);
    return;
  }
  const WindowGrid grid{*FindPathG, kGroundCell, c0, r0, GroundBlocked};
  try {
    const std::optional<WindowLeg> leg = FirstWindowLeg(grid, {child.X, child.Y}, {gx, gy});
    if (!leg) return;
    child.StartLeg(leg->to.x, leg->to.y);
    // A leg without a path reaches as far as the child will go, so PathStep stays at -1 and no
    // further legs follow.
    if (!leg->path) return;
    PathGoalX = gx;
    PathGoalY = gy;
    // The view may scroll while the child walks. The path's cells are counted from the view as it
    // was now, so this origin is kept for turning later corners into map points.
    PathOriginCol = c0;
    PathOriginRow = r0;
    // Marks the first leg as taken; StepOwnPath counts up before it reads, so it goes on with
    // corner 2. Being the last statement of the block, it is not reached when the finder throws,
    // and the fallback leg stands alone.
    PathStep = 1;
  } catch (const std::exception& failure) {
    // A failing finder still sends the child on its way.
    WriteErrorLog(std::string("child path failed: ") + failure.what());
    child.StartLeg(gx, gy);
  }
}

// The same plan as on the ground, but on 20-pixel cells and from the ship position. Without its
// finder the child stays put, where the ground version would walk straight.
void TVorn_ChildManager::FollowOnSeaGrid20(int32_t gx, int32_t gy) {
  if (!OwnChild || !FindPathH) return;
  TVorn_ChildMan& child = *OwnChild;
  const int32_t c0 = MapCtrl ? ViewCell(MapCtrl->ViewX, kSeaCell) : 0;
  const int32_t r0 = MapCtrl ? ViewCell(MapCtrl->ViewY, kSeaCell) : 0;
  PathStep = -1;
  if (child.BoatX / kSeaCell == gx / kSeaCell && child.BoatY / kSeaCell == gy / kSeaCell) {
    child.StartShipLeg(gx, gy);
    return;
  }
  const WindowGrid grid{*FindPathH, kSeaCell, c0, r0, SeaBlocked};
  const std::optional<WindowLeg> leg = FirstWindowLeg(grid, {child.BoatX, child.BoatY}, {gx, gy});
  if (!leg) return;
  child.StartShipLeg(leg->to.x, leg->to.y);
  if (!leg->path) return;
  PathGoalX = gx;
  PathGoalY = gy;
  PathOriginCol = c0;
  PathOriginRow = r0;
  PathStep = 1;
}

void TVorn_ChildManager::FollowOnLayout(int32_t gx, int32_t gy) {
  const LayoutCells* layout = FollowedLayout();
  if (!OwnChild || !layout || !DiamondPathF) return;
  TVorn_ChildMan& child = *OwnChild;
  Twb_FindDiamondPath& finder = *DiamondPathF;
  // Empties the finder's old way points, so that a plan which is not made leaves nothing behind to
  // follow.
  finder.wayCount = 0;
  PathStep = -1;
  if (layout->PixelToCell(child.X, child.Y) == layout->PixelToCell(gx, gy)) {
    child.StartLeg(gx, gy);
    return;
  }
  const MapPoint view = MapCtrl ? MapPoint{MapCtrl->ViewX, MapCtrl->ViewY} : MapPoint{};
  const int32_t ways = PlanLayoutWalk(*layout, finder, view, {child.X, child.Y}, {gx, gy});
  if (ways == 0) return;
  child.StartLeg(finder.ways[0].x, finder.ways[0].y);
  // Here PathStep is the index of the next way point, read before it is counted up. With three way
  // points, point 0 is walked now, then 1 and 2, and at 3 the path ends.
  PathStep = ways >= 2 ? 1 : -1;
}

bool TVorn_ChildManager::HasLineOfSight(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
  const LayoutCells* layout = FollowedLayout();
  // A point sees itself even when there is no layout; for two different points a missing layout
  // means no.
  if (x0 == x1 && y0 == y1) return true;
  return layout && LayoutLineClear(*layout, {x0, y0}, {x1, y1});
}

void TVorn_ChildManager::StepOwnPath() {
  // Waits until the child stands still, then starts one more leg. PathStep below 1 means there is
  // no path to go on with.
  if (!OwnChild || OwnChild->Action != 0 || PathStep < 1) return;
  TVorn_ChildMan& child = *OwnChild;
  const uint8_t mode = SceneMode();
  if (mode == 6 || mode == 8) {
    if (!DiamondPathF || PathStep >= DiamondPathF->wayCount) {
      PathStep = -1;
      return;
    }
    const DiamondPoint& way = DiamondPathF->ways[size_t(PathStep)];
    child.StartLeg(way.x, way.y);
    ++PathStep;
    return;
  }
  if (mode != 0 && mode != 1) return;
  // At sea the later legs step the sea path's cells on the ship position; the child never
  // steers the own ship.
  const bool atSea = mode == 0 && AtSea();
  Twb_FindPath* finder = mode == 1 || atSea ? FindPathH.get() : FindPathG.get();
  const int32_t cell = mode == 1 || atSea ? kSeaCell : kGroundCell;
  if (!finder) {
    PathStep = -1;
    return;
  }
  ++PathStep;
  MapPoint to{PathGoalX, PathGoalY};
  // With four segments and PathStep at 1, the calls walk to corner 2, corner 3 and then the goal.
  // The goal is the exact point asked for, not a corner of the cell path. Mode 1 stops after a
  // single step.
  if (PathStep < finder->segmentCount)
    to = SegmentCorner({*finder, cell, PathOriginCol, PathOriginRow, nullptr}, PathStep);
  if (PathStep >= finder->segmentCount || mode == 1) PathStep = -1;
  if (atSea) {
    child.StartShipLeg(to.x, to.y);
  } else {
    child.StartLeg(to.x, to.y);
  }
}
