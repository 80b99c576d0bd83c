// The own man's walking: a ground click or the server's point becomes a path over a window of
// the walk grid, its first leg is walked at once and every leg's end goes to the walk limiter;
// the rest of the path follows leg by leg once he stands. Also whether he can walk up to another
// man.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/own_walk.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/map/window_walk.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/services/placed_objects.h"

namespace {

// A walk grid of the scene mode: its cell size, its finder and its blocked test in map cells.
struct WalkGrid {
  int32_t cell = 0;
  Twb_FindPath* finder = nullptr;
  bool (*blocked)(int32_t column, int32_t row) = nullptr;
};

bool GroundCellBlocked(int32_t column, int32_t row) {
  return !GroundDrawer || GroundDrawer->TestCellBit(column, row);
}

// A click on a normal map also goes round the blockers of the placed map objects.
bool GroundOrObjectBlocked(int32_t column, int32_t row) {
  return GroundCellBlocked(column, row) ||
         (ManManager && ManManager->IsItemNpcBlocked(column, row));
}

bool SceneCellBlocked(int32_t column, int32_t row) {
  return !SceneHandle || SceneHandle->IsBlocked(row, column);
}

// Mode 0 walks the ground's 16-pixel cells in the 51 x 39 finder, mode 1 the scene's 20-pixel
// cells in the 41 x 31 one.
WalkGrid GridOfMode(uint8_t mode) {
  if (mode == 0) return {16, FindPathA.get(), GroundCellBlocked};
  return {NQV_SceneHandle::kCell, FindPathC.get(), SceneCellBlocked};
}

WalkGrid ClickGridOfMode(uint8_t mode) {
  WalkGrid grid = GridOfMode(mode);
  if (mode == 0) grid.blocked = GroundOrObjectBlocked;
  return grid;
}

// On the race map the own man walks only while his race has started.
bool ClickWalkRefused() {
  return SceneCtrl && SceneCtrl->mapNumber == kRaceMap && wb_Role1 && wb_Role1->race.started == 0;
}

uint8_t SceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

}  // namespace

void Twb_ManManager::Update() {
  StepCounters(wb_NowTime);
  for (int32_t i = 0; i < usedCount_; ++i) {
    Twb_Man* man = slots_[size_t(i)].get();
    if (!man) continue;
    // One man's failing step costs only his step of this tick.
    try {
      man->Update();
    } catch (const std::exception& failure) {
      WriteErrorLog("man " + std::to_string(man->Id()) + " update failed: " + failure.what());
      continue;
    }
    // Another man whose affection act came down leaves with it.
    if (man->spiral.ended) RemoveMan(man->Id());
  }
  ContinuePath();
}

void StartOwnLeg(Twb_Man& own, int32_t x, int32_t y, bool asLeader) {
  if (asLeader && own.groupLeader && GroupManager && GroupManager->ownGroup) {
    const uint8_t mode = SceneMode();
    if (mode == 6 || mode == 8) {
      GroupManager->ownGroup->WalkToOnLayout(x, y);
    } else {
      GroupManager->ownGroup->WalkTo(x, y);
    }
  } else {
    own.StartLeg(x, y);
  }
  Reach<ShellPort>().RequestWalk(x, y);
}

namespace {

// Steps 4 to 8 of a walk over a window of the grid whose first cell is (originC, originR).
void WalkInWindow(Twb_ManManager& manager, const WalkGrid& walk, int32_t originC, int32_t originR,
                  int32_t x, int32_t y, bool asLeader) {
  Twb_Man& own = *manager.ownMan;
  const WindowGrid grid{*walk.finder, walk.cell, originC, originR, walk.blocked};
  const std::optional<WindowLeg> leg = FirstWindowLeg(grid, {own.GetX(), own.GetY()}, {x, y});
  if (!leg) return;
  if (leg->path) {
    manager.pathTargetX = x;
    manager.pathTargetY = y;
    manager.pathOriginColumn = originC;
    manager.pathOriginRow = originR;
  }
  StartOwnLeg(own, leg->to.x, leg->to.y, asLeader);
  manager.pathStep = leg->path ? 1 : -1;
}

void ClickWalk(Twb_ManManager& manager, uint8_t mode, int32_t x, int32_t y) {
  Twb_Man* own = manager.ownMan;
  const WalkGrid grid = ClickGridOfMode(mode);
  if (!own || !grid.finder || !MapCtrl) return;
  const int32_t originC = MapCtrl->ViewX / grid.cell, originR = MapCtrl->ViewY / grid.cell;
  if (own->GetX() / grid.cell == x / grid.cell && own->GetY() / grid.cell == y / grid.cell) {
    StartOwnLeg(*own, x, y, true);
    manager.pathStep = -1;
    return;
  }
  WalkInWindow(manager, grid, originC, originR, x, y, true);
}

void ServerWalk(Twb_ManManager& manager, uint8_t mode, int32_t x, int32_t y) {
  Twb_Man* own = manager.ownMan;
  const WalkGrid grid = GridOfMode(mode);
  if (!own || !grid.finder) return;
  const int32_t ownC = own->GetX() / grid.cell, ownR = own->GetY() / grid.cell;
  const int32_t toC = x / grid.cell, toR = y / grid.cell;
  const int32_t dc = std::abs(toC - ownC), dr = std::abs(toR - ownR);
  const int32_t w = grid.finder->width, h = grid.finder->height;
  // Points beyond the window, and the own cell, are walked straight.
  if (dc > w - 1 || dr > h - 1 || (dc == 0 && dr == 0)) {
    StartOwnLeg(*own, x, y, false);
    manager.pathStep = -1;
    return;
  }
  const int32_t originC = std::min(ownC, toC) - (w - dc) / 2;
  const int32_t originR = std::min(ownR, toR) - (h - dr) / 2;
  WalkInWindow(manager, grid, originC, originR, x, y, false);
}

}  // namespace

void Twb_ManManager::ClickWalkMap(int32_t x, int32_t y) {
  if (ClickWalkRefused()) return;
  ClickWalk(*this, 0, x, y);
}

void Twb_ManManager::ClickWalkScene(int32_t x, int32_t y) {
  ClickWalk(*this, 1, x, y);
}

void Twb_ManManager::ServerWalkMap(int32_t x, int32_t y) {
  ServerWalk(*this, 0, x, y);
}

void Twb_ManManager::ServerWalkScene(int32_t x, int32_t y) {
  ServerWalk(*this, 1, x, y);
}

void Twb_ManManager::ContinuePath() {
  if (!ownMan || ownMan->actionState != kManStanding || pathStep < 1) return;
  const uint8_t mode = SceneMode();
  if (mode == 6 || mode == 8) return ContinueLayoutPath();
  if (mode != 0 && mode != 1) return;
  const WalkGrid grid = GridOfMode(mode);
  if (!grid.finder) return;
  ++pathStep;
  if (pathStep < grid.finder->segmentCount) {
    const MapPoint corner = SegmentCorner(
        {*grid.finder, grid.cell, pathOriginColumn, pathOriginRow, grid.blocked}, pathStep);
    StartOwnLeg(*ownMan, corner.x, corner.y, true);
  } else {
    pathStep = -1;
    StartOwnLeg(*ownMan, pathTargetX, pathTargetY, true);
  }
}

bool Twb_ManManager::IsItemNpcBlocked(int32_t column, int32_t row) const {
  return ItemNpcManager && ItemNpcManager->BlockersPossible() &&
         ItemNpcManager->HitsBlocker(column, row);
}

// ---- Reachability ----

bool Twb_ManManager::CanReachMan(int32_t id) const {
  return CanReachManObject(GetManById(id));
}

namespace {

constexpr int32_t kReachColumns = 45, kReachRows = 34;
constexpr int32_t kReachFrontier = 256;
constexpr uint8_t kReachBlocked = 255;

// Both ends grow a frontier in turn until they meet; a frontier that outgrows its 256 cells
// gives up.
bool FloodMeets(std::vector<uint8_t>& marks, PathCell a, PathCell b) {
  static constexpr int32_t kDc[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr int32_t kDr[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
  std::vector<PathCell> fronts[2] = {{a}, {b}};
  const auto at = [&](int32_t c, int32_t r) -> uint8_t& {
    return marks[size_t(r) * kReachColumns + size_t(c)];
  };
  for (;;) {
    for (int side = 0; side < 2; ++side) {
      const uint8_t own = uint8_t(side + 1), other = uint8_t(2 - side);
      std::vector<PathCell> next;
      for (const PathCell& cell : fronts[side]) {
        for (int k = 0; k < 8; ++k) {
          const int32_t c = cell.column + kDc[k], r = cell.row + kDr[k];
          if (c < 0 || r < 0 || c >= kReachColumns || r >= kReachRows) continue;
          uint8_t& m = at(c, r);
          if (m == other) return true;
          if (m != 0) continue;
          if (int32_t(next.size()) == kReachFrontier) return false;
          m = own;
          next.push_back({c, r});
        }
      }
      if (next.empty()) return false;
      fronts[side] = std::move(next);
    }
  }
}

// Zones (mode 6) and homes (mode 8): the map control's test on the cells of their layout.
bool LayoutReach(uint8_t mode, const Twb_Man& own, const Twb_Man& other) {
  const LayoutCells* layout = Reach<HousingPort>().LayoutCellsOf(mode == 8);
  if (!layout || !MapCtrl) return false;
  const LayoutCell a = layout->PixelToCell(own.GetX(), own.GetY());
  const LayoutCell b = layout->PixelToCell(other.GetX(), other.GetY());
  return MapCtrl->CanReach(a.a, a.b, b.a, b.b);
}

}  // namespace

bool Twb_ManManager::CanReachManObject(const Twb_Man* man) const {
  if (!man || !ownMan || man->map != ownMan->map) return false;
  const uint8_t mode = SceneMode();
  if (mode == 6 || mode == 8) return LayoutReach(mode, *ownMan, *man);
  if (mode != 0 && mode != 1) return false;
  const WalkGrid grid = GridOfMode(mode);
  const int32_t ac = ownMan->GetX() / grid.cell, ar = ownMan->GetY() / grid.cell;
  const int32_t bc = man->GetX() / grid.cell, br = man->GetY() / grid.cell;
  if (ac == bc && ar == br) return true;
  const int32_t dc = std::abs(ac - bc), dr = std::abs(ar - br);
  if (dc > kReachColumns - 2 || dr > kReachRows - 2) return false;
  const int32_t originC = std::min(ac, bc) - (kReachColumns - 2 - dc) / 2;
  const int32_t originR = std::min(ar, br) - (kReachRows - 2 - dr) / 2;
  std::vector<uint8_t> marks(size_t(kReachColumns) * kReachRows, 0);
  for (int32_t r = 0; r < kReachRows; ++r) {
    for (int32_t c = 0; c < kReachColumns; ++c) {
      const bool border = r == 0 || c == 0 || r == kReachRows - 1 || c == kReachColumns - 1;
      if (border || grid.blocked(originC + c, originR + r))
        marks[size_t(r) * kReachColumns + size_t(c)] = kReachBlocked;
    }
  }
  const PathCell a{ac - originC, ar - originR}, b{bc - originC, br - originR};
  marks[size_t(a.row) * kReachColumns + size_t(a.column)] = 1;
  marks[size_t(b.row) * kReachColumns + size_t(b.column)] = 2;
  return FloodMeets(marks, a, b);
}
