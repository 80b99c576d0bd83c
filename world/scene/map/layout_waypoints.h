// The waypoints of a walk on a diamond layout (an organisation zone or a home), as the own man
// and the own child take it: a search over a window of 28 x 28 layout cells around the view,
// cut into waypoints between which the way is clear, or as far as the straight way is free.
#pragma once

#include <cstdint>

#include "ui/ports/layout_cells.h"
#include "world/scene/map/find_diamond_path.h"

// True when every 6-pixel step from `from` toward `to` lies on a free cell.
bool LayoutLineClear(const LayoutCells& layout, MapPoint from, MapPoint to);
// Plans the walk from `own` to `target` (on different cells) with the window placed by the view
// origin; the waypoints go into the finder's ways (the target last) and their count is returned,
// 0 when nothing can be walked.
int32_t PlanLayoutWalk(const LayoutCells& layout, Twb_FindDiamondPath& finder, MapPoint view,
                       MapPoint own, MapPoint target);
