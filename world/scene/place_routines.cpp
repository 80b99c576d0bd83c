/*
 * Answers which town a map belongs to and where near a point something can be put down. The spot
 * search lays eight points around the centre on the untilted ground, projects them back to the
 * screen, and tests them in an order chosen by the direction. What counts as free depends on the
 * scene mode, so each mode asks a different object: the ground drawer, the scene handle or the
 * layout cells. Nothing is stored here; the results follow the state of those objects at the time
 * of the call.
 */
#include "world/scene/place_routines.h"

#include <cmath>

#include "base/port.h"
#include "gfx/tilt_projection.h"
#include "ui/directions.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/society_port.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/normal_map.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

// Towns whose maps are numbered by the hundred.
constexpr int32_t kHundredTowns[] = {13, 28, 33, 81, 107};
// Neither number fits the general rules: 9852 / 100 is 98, which is not in the list above, and
// neither map is a whole thousand.
constexpr uint16_t kHarbourMap = 9852, kIslandMap = 9804;
constexpr int32_t kHarbourTown = 98, kIslandTown = 7;

// The ring points tried, by direction. The last row tries point 7 twice and never point 6: the
// spots beside a man facing up-right have always been looked for so.
constexpr uint8_t kSpotOrder[8][8] = {
    {3, 5, 2, 6, 1, 7, 4, 0}, {5, 4, 6, 3, 7, 2, 0, 1}, {6, 5, 7, 4, 0, 3, 1, 2},
    {7, 6, 0, 5, 1, 4, 2, 3}, {7, 1, 6, 2, 5, 3, 0, 4}, {1, 0, 2, 7, 3, 6, 4, 5},
    {2, 1, 3, 0, 4, 7, 5, 6}, {2, 1, 3, 0, 4, 7, 5, 7},
};

constexpr int32_t kLastColumn = 12800, kLastRow = 9600;

// Normal maps: the ground's 16-pixel walk cell is clear and inside the map's limits.
bool FreeOnGround(const MapPoint& p) {
  const int32_t column = p.x / NormalMap::kWalkCellSize, row = p.y / NormalMap::kWalkCellSize;
  // Division truncates towards zero, so x = -5 gives column 0 and is refused along with the border
  // cells.
  if (column < 1 || row < 1 || column > kLastColumn || row > kLastRow) return false;
  return GroundDrawer && !GroundDrawer->TestCellBit(column, row);
}

bool FreeInScene(const MapPoint& p) {
  // The row goes first here, unlike in the ground test.
  return SceneHandle &&
         !SceneHandle->IsBlocked(p.y / NQV_SceneHandle::kCell, p.x / NQV_SceneHandle::kCell);
}

// Layout maps: the point's cell can be reached from the own child's cell (cell 0, 0 without a
// child).
bool ReachableInLayout(const MapPoint& p) {
  const LayoutCells* layout = Reach<HousingPort>().LayoutCellsOf(SceneCtrl->sceneMode == 8);
  if (!layout || !MapCtrl) return false;
  LayoutCell from;
  int32_t childX = 0, childY = 0;
  if (Reach<SocietyPort>().OwnChildFoot(childX, childY)) from = layout->PixelToCell(childX, childY);
  const LayoutCell to = layout->PixelToCell(p.x, p.y);
  return MapCtrl->CanReach(from.a, from.b, to.a, to.b);
}

bool SpotFree(const MapPoint& p) {
  // Without a scene controller the mode counts as 0, and the ground drawer decides.
  switch (SceneCtrl ? SceneCtrl->sceneMode : 0) {
    case 0:
      return FreeOnGround(p);
    case 1:
      return FreeInScene(p);
    case 6:
    case 8:
      return ReachableInLayout(p);
    default:
      return false;
  }
}

}  // namespace

uint8_t GetFacingDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return uint8_t(FacingBetween(x1, y1, x2, y2));
}

int32_t GetTownNumber(uint16_t map) {
  for (int32_t town : kHundredTowns) {
    if (map / 100 == town) return town;
  }
  // Map 3000 gives 3; map 0 also passes and gives town 0, not -1.
  if (map % 1000 == 0) return map / 1000;
  if (map == kHarbourMap) return kHarbourTown;
  if (map == kIslandMap) return kIslandTown;
  return -1;
}

int32_t GetSceneTownNumber() {
  return SceneCtrl ? GetTownNumber(SceneCtrl->mapNumber) : -1;
}

std::array<MapPoint, 8> ComputeSpotRing(int32_t x, int32_t y, int32_t r) {
  const TiltPoint ground = ScreenToGround(float(x), float(y));
  const auto gx = int32_t(ground.x), gy = int32_t(ground.y);
  // The diagonal points lie r / √2 away on both axes; the double keeps r * r from overflowing.
  const double d = std::sqrt(double(r) * r / 2);
  const auto e = int32_t(std::nearbyint(gx + d)), g = int32_t(std::nearbyint(gy + d));
  // Mirroring the rounded value keeps the ring symmetric: gx = 100 and r = 16 give e = 111 and f =
  // 89.
  const int32_t f = 2 * gx - e, h = 2 * gy - g;
  const MapPoint onGround[8] = {{gx, gy - r}, {f, h}, {gx - r, gy}, {f, g},
                                {gx, gy + r}, {e, g}, {gx + r, gy}, {e, h}};
  std::array<MapPoint, 8> ring{};
  for (size_t i = 0; i < ring.size(); ++i) {
    const TiltPoint s = ProjectToScreen(float(onGround[i].x), float(onGround[i].y), 0);
    ring[i] = {int32_t(s.x), int32_t(s.y)};
  }
  return ring;
}

std::optional<MapPoint> FindFreeSpotNear(int32_t x, int32_t y, int32_t r, uint8_t direction) {
  const std::array<MapPoint, 8> ring = ComputeSpotRing(x, y, r);
  // The remainder keeps a direction above 7 inside the table.
  for (uint8_t point : kSpotOrder[direction % 8]) {
    if (SpotFree(ring[point])) return ring[point];
  }
  return std::nullopt;
}

MapPoint FreeSpotOrPoint(int32_t x, int32_t y, int32_t r, uint8_t direction) {
  // The centre itself is not tested, so it may be a blocked spot.
  return FindFreeSpotNear(x, y, r, direction).value_or(MapPoint{x, y});
}
