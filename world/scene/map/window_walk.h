// A walk over the window of walk cells around the view, as the own man and the own child take
// it: the straight line when it reaches the target, else a searched path cut into straight runs
// walked corner by corner, else as far as the line goes.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/ports/layout_cells.h"
#include "world/scene/map/find_path.h"

struct WindowGrid {
  Twb_FindPath& finder;
  int32_t cell = 16;  // pixels
  int32_t originC = 0, originR = 0;
  bool (*blocked)(int32_t column, int32_t row) = nullptr;  // in map cells
};

// The first leg toward `to`; `path` is set when more corners follow (SegmentEnd gives them).
struct WindowLeg {
  MapPoint to;
  bool path = false;
};

// Fills the finder from the grid's blocked test and plans the walk: the target itself when the
// line reaches it or the path is one run; the first corner of a longer path; the centre of the
// line's last cell when the target's cell is blocked or no path is found; none when that line
// holds fewer than two cells.
std::optional<WindowLeg> FirstWindowLeg(const WindowGrid& grid, MapPoint from, MapPoint to);
// The centre of the cell where run `step` of the last found path begins (step < segmentCount).
MapPoint SegmentCorner(const WindowGrid& grid, int32_t step);
