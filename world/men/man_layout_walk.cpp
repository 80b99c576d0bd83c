// The own man's walk on the diamond layouts of zones (scene mode 6) and homes (mode 8): a search
// over a window of 28 x 28 layout cells, cut into waypoints between which the way is clear, and
// walked one by one.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/globals.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/own_walk.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/layout_waypoints.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"

namespace {

const LayoutCells* WalkedLayout() {
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if (mode != 6 && mode != 8) return nullptr;
  return Reach<HousingPort>().LayoutCellsOf(mode == 8);
}

void StartLayoutLeg(Twb_Man& own, MapPoint to) {
  StartOwnLeg(own, to.x, to.y, true);
}

}  // namespace

void Twb_ManManager::ClickWalkLayout(int32_t x, int32_t y) {
  const LayoutCells* layout = WalkedLayout();
  if (!ownMan || !layout || !MapCtrl || !DiamondPathE) return;
  Twb_FindDiamondPath& finder = *DiamondPathE;
  const MapPoint own{ownMan->GetX(), ownMan->GetY()}, target{x, y};
  finder.wayCount = 0;
  if (layout->PixelToCell(own.x, own.y) == layout->PixelToCell(x, y)) {
    StartLayoutLeg(*ownMan, target);
    pathStep = -1;
    return;
  }
  const int32_t ways = PlanLayoutWalk(*layout, finder, {MapCtrl->ViewX, MapCtrl->ViewY}, own, target);
  if (ways == 0) return;
  StartLayoutLeg(*ownMan, {finder.ways[0].x, finder.ways[0].y});
  pathStep = ways >= 2 ? 1 : -1;
}

void Twb_ManManager::ContinueLayoutPath() {
  if (!ownMan || !DiamondPathE) return;
  const Twb_FindDiamondPath& finder = *DiamondPathE;
  if (pathStep >= finder.wayCount) {
    pathStep = -1;
    return;
  }
  const DiamondPoint& way = finder.ways[size_t(pathStep)];
  StartLayoutLeg(*ownMan, {way.x, way.y});
  ++pathStep;
}
