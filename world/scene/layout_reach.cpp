// Placement and reachability on the cells of the diamond layouts: small floods over a window of
// cells around the two points, 8-connected.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "ui/ports/housing_port.h"
#include "ui/ports/layout_cells.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr LayoutCell kNeighbours[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                       {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
// The order SnapToFreeLayoutCell tries the neighbours in.
constexpr LayoutCell kSnapNeighbours[8] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1},
                                           {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// A square window of layout cells with a value each.
template <int32_t Side>
class CellWindow {
 public:
  // Blocked cells start as -1 and free ones as 0. A flood enters only cells holding 0, so any
  // other value works as a wall or as a mark.
  CellWindow(const LayoutCells& layout, LayoutCell first) : first_(first) {
    for (int32_t i = 0; i < Side; ++i)
      for (int32_t j = 0; j < Side; ++j)
        values_[size_t(i)][size_t(j)] = layout.IsCellBlocked(first.a + i, first.b + j) ? -1 : 0;
  }
  bool Inside(LayoutCell w) const { return w.a >= 0 && w.b >= 0 && w.a < Side && w.b < Side; }
  LayoutCell ToWindow(LayoutCell c) const { return {c.a - first_.a, c.b - first_.b}; }
  LayoutCell ToLayout(LayoutCell w) const { return {w.a + first_.a, w.b + first_.b}; }
  // There is no range check here, so a cell that may lie outside must pass Inside first.
  int32_t& At(LayoutCell w) { return values_[size_t(w.a)][size_t(w.b)]; }

 private:
  LayoutCell first_;
  std::array<std::array<int32_t, Side>, Side> values_{};
};

// One expansion of a flood: the unmarked neighbours of the front join the next front with the
// marker, at most `capacity` of them. True when a neighbour holds `goal`.
template <int32_t Side>
bool Expand(CellWindow<Side>& window, const std::vector<LayoutCell>& front,
            std::vector<LayoutCell>& next, size_t capacity, int32_t marker, int32_t goal) {
  bool touched = false;
  next.clear();
  for (const LayoutCell& cell : front) {
    for (const LayoutCell& d : kNeighbours) {
      const LayoutCell n{cell.a + d.a, cell.b + d.b};
      if (!window.Inside(n)) continue;
      // The goal holds a value other than 0, so it is noticed but never entered. The test stands
      // before the capacity check so that a full front still notices it.
      if (window.At(n) == goal) touched = true;
      if (window.At(n) != 0 || next.size() == capacity) continue;
      window.At(n) = marker;
      next.push_back(n);
    }
  }
  return touched;
}

MapPoint MovedWithCell(int32_t x, int32_t y, const LayoutCells& layout, LayoutCell from,
                       LayoutCell to) {
  // Shifting by the pixel distance between the two cells keeps the point's place within its cell.
  const MapPoint a = layout.CellToPixel(from), b = layout.CellToPixel(to);
  return {x + b.x - a.x, y + b.y - a.y};
}

}  // namespace

const LayoutCells* Twb_MapCtrl::ActiveLayout() {
  return Reach<HousingPort>().LayoutCellsOf(SceneCtrl && SceneCtrl->sceneMode == 8);
}

int32_t Twb_MapCtrl::LayoutCellDistance(int32_t a1, int32_t b1, int32_t a2, int32_t b2) {
  // A diagonal step counts as 2 here, although the floods take it as a single step.
  return std::abs(a1 - a2) + std::abs(b1 - b2);
}

// Keeps a point near its anchor on ground connected to it. A flood spreads from the anchor over a
// window of 6 x 6 cells; a point whose cell it touches while still spreading stays, and any other
// point moves to the reached cell nearest to it. Without a layout, or with the two more than 5
// cells apart on an axis, nothing moves and the result is false.
bool Twb_MapCtrl::PlaceInLayout(uint16_t& x, uint16_t& y, int32_t anchorX, int32_t anchorY) const {
  constexpr int32_t kSide = 6, kPasses = 3;
  constexpr size_t kFront = 20;
  constexpr int32_t kPoint = -2;
  const LayoutCells* layout = ActiveLayout();
  if (layout == nullptr) return false;
  const LayoutCell p = layout->PixelToCell(x, y), a = layout->PixelToCell(anchorX, anchorY);
  if (p == a) return true;
  if (std::abs(p.a - a.a) > kSide - 1 || std::abs(p.b - a.b) > kSide - 1) return false;
  // The window starts at the smaller coordinate on each axis, so with a distance of at most 5 both
  // cells lie inside.
  CellWindow<kSide> window(*layout, {std::min(p.a, a.a), std::min(p.b, a.b)});
  const LayoutCell wp = window.ToWindow(p), wa = window.ToWindow(a);
  // A blocked point keeps its -1, so the flood cannot meet it as a goal and the point is moved to
  // a reached cell.
  if (window.At(wp) == 0) window.At(wp) = kPoint;
  if (window.At(wa) == 0) window.At(wa) = 1;
  std::vector<LayoutCell> front{wa}, next;
  // Marks start at 2 and grow, so reached cells are always positive and can't be confused with the
  // goal's -2.
  int32_t marker = 2;
  for (int32_t expansion = 0; expansion < 2 * kPasses; ++expansion) {
    const bool touched = Expand(window, front, next, kFront, marker, kPoint);
    front.swap(next);
    if (front.empty()) break;
    ++marker;
    if (touched) return true;
  }
  std::optional<LayoutCell> best;
  int32_t bestDistance = 0;
  for (int32_t i = 0; i < kSide; ++i) {
    for (int32_t j = 0; j < kSide; ++j) {
      // Only cells the flood marked count, along with an unblocked anchor. Unreached cells hold 0,
      // and blocked cells and the point's own are negative.
      if (window.At({i, j}) <= 0) continue;
      const int32_t d = LayoutCellDistance(i, j, wp.a, wp.b);
      // The strict comparison keeps the first of several equally near cells, the one with the
      // lower a and then the lower b.
      if (!best || d < bestDistance) {
        best = LayoutCell{i, j};
        bestDistance = d;
      }
    }
  }
  if (!best) return false;
  const MapPoint moved = MovedWithCell(x, y, *layout, p, window.ToLayout(*best));
  x = uint16_t(moved.x);
  y = uint16_t(moved.y);
  return true;
}

// Floods from the first cell until it touches the second or runs out of new cells. It works inside
// a window of 28 x 28 cells, so a detour that leaves the window counts as no way.
bool Twb_MapCtrl::CanReach(int32_t a1, int32_t b1, int32_t a2, int32_t b2) const {
  constexpr int32_t kSide = 28;
  constexpr size_t kFront = 201;
  const LayoutCells* layout = ActiveLayout();
  if (layout == nullptr) return false;
  if (a1 == a2 && b1 == b2) return true;
  if (layout->IsCellBlocked(a1, b1) || layout->IsCellBlocked(a2, b2)) return false;
  const int32_t da = std::abs(a1 - a2), db = std::abs(b1 - b2);
  if (da >= kSide || db >= kSide) return false;
  // The spare room is split between both sides. For a1 = 10 and a2 = 14 the window starts at 10 -
  // 12 = -2 and ends at 25, which leaves 12 cells before the pair and 11 after it.
  CellWindow<kSide> window(
      *layout, {std::min(a1, a2) - (kSide - da) / 2, std::min(b1, b2) - (kSide - db) / 2});
  const LayoutCell start = window.ToWindow({a1, b1});
  // The start is marked so the flood cannot enter it again. Each entered cell gets the same mark,
  // so the fronts must run dry in the end.
  window.At(start) = 1;
  window.At(window.ToWindow({a2, b2})) = 2;
  std::vector<LayoutCell> front{start}, next;
  while (!front.empty()) {
    if (Expand(window, front, next, kFront, 1, 2)) return true;
    front.swap(next);
  }
  return false;
}

// Moves a point off a blocked cell to the first free direct neighbour, keeping its place within
// the cell. With all eight blocked it stays.
void Twb_MapCtrl::SnapToFreeLayoutCell(int32_t& x, int32_t& y) const {
  const LayoutCells* layout = ActiveLayout();
  if (layout == nullptr) return;
  const LayoutCell p = layout->PixelToCell(x, y);
  if (!layout->IsCellBlocked(p.a, p.b)) return;
  for (const LayoutCell& d : kSnapNeighbours) {
    const LayoutCell n{p.a + d.a, p.b + d.b};
    if (layout->IsCellBlocked(n.a, n.b)) continue;
    const MapPoint moved = MovedWithCell(x, y, *layout, p, n);
    x = moved.x;
    y = moved.y;
    return;
  }
}

void Twb_MapCtrl::SnapToLayoutCell(int32_t& x, int32_t& y) const {
  const LayoutCells* layout = ActiveLayout();
  if (layout == nullptr) return;
  // Going to the cell and back drops the offset within the cell, so all points of one cell end on
  // the same pixel.
  const MapPoint cell = layout->CellToPixel(layout->PixelToCell(x, y));
  x = cell.x;
  y = cell.y;
}
