#include "world/scene/map/layout_waypoints.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t kLayoutWindow = 28;
// The window begins this many cells before the view's in the layout's first coordinate.
constexpr int32_t kLayoutWindowLead = 9;
constexpr int32_t kSightStep = 6;  // pixels

bool PointBlocked(const LayoutCells& layout, MapPoint p) {
  const LayoutCell cell = layout.PixelToCell(p.x, p.y);
  return layout.IsCellBlocked(cell.a, cell.b);
}

// The number of 6-pixel steps from one point to the other along the longer axis, and the point
// of step i (x is the longer axis when both are equal; the other follows in proportion).
int32_t SightSteps(MapPoint from, MapPoint to) {
  return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) / kSightStep;
}
MapPoint SightStep(MapPoint from, MapPoint to, int32_t i) {
  const int32_t dx = to.x - from.x, dy = to.y - from.y;
  if (std::abs(dx) >= std::abs(dy)) {
    const int32_t sx = (dx < 0 ? -kSightStep : kSightStep) * i;
    return {from.x + sx, dx == 0 ? from.y : from.y + dy * sx / dx};
  }
  const int32_t sy = (dy < 0 ? -kSightStep : kSightStep) * i;
  return {from.x + dx * sy / dy, from.y + sy};
}

}  // namespace

bool LayoutLineClear(const LayoutCells& layout, MapPoint from, MapPoint to) {
  for (int32_t i = 1, n = SightSteps(from, to); i <= n; ++i)
    if (PointBlocked(layout, SightStep(from, to, i))) return false;
  return true;
}

namespace {

// Along the found cells (own first, target last, which is left out), a waypoint wherever the
// straight way from the last one is blocked; the clicked point last.
std::vector<MapPoint> SightWaypoints(const LayoutCells& layout, MapPoint own, MapPoint target,
                                     const std::vector<LayoutCell>& cells) {
  std::vector<MapPoint> ways;
  MapPoint start = own, candidate = layout.CellToPixel(cells.front());
  for (size_t i = 1; i + 1 < cells.size(); ++i) {
    const MapPoint next = layout.CellToPixel(cells[i]);
    if (!LayoutLineClear(layout, start, next)) {
      ways.push_back(candidate);
      start = candidate;
    }
    candidate = next;
  }
  if (!LayoutLineClear(layout, start, target)) ways.push_back(candidate);
  ways.push_back(target);
  return ways;
}

// Without a path: as far as the straight way goes, in 6-pixel steps; nothing when the first is
// blocked.
std::vector<MapPoint> StraightAsFarAsFree(const LayoutCells& layout, MapPoint own,
                                          MapPoint target) {
  std::vector<MapPoint> ways;
  for (int32_t i = 1, n = SightSteps(own, target); i <= n; ++i) {
    const MapPoint p = SightStep(own, target, i);
    if (PointBlocked(layout, p)) break;
    ways.assign(1, p);
  }
  return ways;
}

// The found cells from the own one to the target, by the finder's links back from the goal; a
// window cell (column k, row i) is the layout cell (first.a + i, first.b + k).
std::vector<LayoutCell> FoundCells(const Twb_FindDiamondPath& finder, LayoutCell first) {
  std::vector<LayoutCell> cells;
  int32_t x = finder.goalX, y = finder.goalY;
  for (size_t guard = 0; x >= 0 && guard <= size_t(kLayoutWindow * kLayoutWindow); ++guard) {
    cells.push_back({first.a + y, first.b + x});
    if (x == finder.startX && y == finder.startY) break;
    const DiamondCell& c = finder.Cell(x, y);
    x = c.parentX, y = c.parentY;
  }
  std::reverse(cells.begin(), cells.end());
  return cells;
}

}  // namespace

int32_t PlanLayoutWalk(const LayoutCells& layout, Twb_FindDiamondPath& finder, MapPoint view,
                       MapPoint own, MapPoint target) {
  finder.wayCount = 0;
  const LayoutCell from = layout.PixelToCell(own.x, own.y), to = layout.PixelToCell(target.x, target.y);
  LayoutCell first = layout.PixelToCell(view.x, view.y);
  first.a -= kLayoutWindowLead;
  finder.Reset();
  for (int32_t k = 0; k < kLayoutWindow; ++k)
    for (int32_t i = 0; i < kLayoutWindow; ++i)
      finder.SetCell(k, i, layout.IsCellBlocked(first.a + i, first.b + k) ? 1 : 0);
  const bool found =
      finder.Search(from.b - first.b, from.a - first.a, to.b - first.b, to.a - first.a);
  std::vector<MapPoint> ways = found ? SightWaypoints(layout, own, target, FoundCells(finder, first))
                                     : StraightAsFarAsFree(layout, own, target);
  // The finder holds at most its point count of waypoints; the target stays the last.
  const size_t capacity = std::min(finder.ways.size(), size_t(std::max(finder.maxPoints, 0)));
  if (ways.empty() || capacity == 0) return 0;
  if (ways.size() > capacity) ways.erase(ways.begin() + ptrdiff_t(capacity - 1), ways.end() - 1);
  for (size_t i = 0; i < ways.size(); ++i) finder.ways[i] = {ways[i].x, ways[i].y};
  finder.wayCount = int32_t(ways.size());
  return finder.wayCount;
}
