/*
 * Plans a walk one leg at a time. FirstWindowLeg refills the caller's finder with the blocked
 * cells of the window, tries the straight line and searches only when that line falls short.
 * SegmentCorner reads the points and run starts left in that finder, so its answer holds only
 * until the finder is used again.
 */
#include "world/scene/map/window_walk.h"

namespace {

MapPoint CellCentre(const WindowGrid& grid, const PathCell& cell) {
  return {(grid.originC + cell.column) * grid.cell + grid.cell / 2,
          (grid.originR + cell.row) * grid.cell + grid.cell / 2};
}

}  // namespace

std::optional<WindowLeg> FirstWindowLeg(const WindowGrid& grid, MapPoint from, MapPoint to) {
  Twb_FindPath& f = grid.finder;
  const int32_t size = grid.cell;
  const int32_t fromC = from.x / size - grid.originC, fromR = from.y / size - grid.originR;
  const int32_t toC = to.x / size - grid.originC, toR = to.y / size - grid.originR;
  for (int32_t r = 0; r < f.height; ++r)
    for (int32_t c = 0; c < f.width; ++c)
      f.SetCell(c, r, grid.blocked(grid.originC + c, grid.originR + r) ? Twb_FindPath::kBlocked : 0);
  f.LinePath(fromC, fromR, toC, toR);
  const PathCell target{toC, toR};
  if (f.pointCount >= 2 && f.points[size_t(f.pointCount - 1)] == target) return WindowLeg{to};
  // As far as the straight line goes: the centre of its last cell.
  const int32_t lineCount = f.pointCount;
  // Copied before Search, which writes its result over the same point list.
  const PathCell lineEnd = lineCount > 0 ? f.points[size_t(lineCount - 1)] : PathCell{};
  const auto alongTheLine = [&]() -> std::optional<WindowLeg> {
    if (lineCount < 2) return std::nullopt;
    return WindowLeg{CellCentre(grid, lineEnd)};
  };
  if (f.GetCell(toC, toR) == Twb_FindPath::kBlocked || !f.Search(fromC, fromR, toC, toR))
    return alongTheLine();
  f.MakeSegments();
  if (f.segmentCount <= 1) return WindowLeg{to};
  // Run 0 begins at the walker's own cell, so the first corner is where run 1 begins.
  return WindowLeg{SegmentCorner(grid, 1), true};
}

MapPoint SegmentCorner(const WindowGrid& grid, int32_t step) {
  return CellCentre(grid, grid.finder.points[size_t(grid.finder.segmentStarts[size_t(step)])]);
}
