// Free ground for followers and placed characters: a grid of 101 x 101 walk cells around a
// point marking blocked cells and the cells men stand on, searched ring by ring.
#include <algorithm>

#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

// The grid cell of the point the grid is built around, as every caller here sets the origin this
// many cells before the point on both axes.
constexpr int32_t kHalf = Twb_MapCtrl::kSpotSide / 2;

// The offsets tried by SnapToFreeCell, ring by ring.
constexpr int32_t kSnapOffsets[28][2] = {
    {1, 0},  {0, -1}, {-1, 0}, {0, 1},   {1, 1},  {1, -1},  {-1, 1},  {-1, -1}, {2, 0},  {0, -2},
    {-2, 0}, {0, 2},  {2, 1},  {2, -1},  {1, -2}, {-1, -2}, {-2, -1}, {-2, 1},  {-1, 2}, {1, 2},
    {2, 2},  {2, -2}, {-2, 2}, {-2, -2}, {3, 0},  {0, -3},  {-3, 0},  {0, 3}};

}  // namespace

// The list is empty while there is no own man, since his map decides who counts. His own entry is
// marked so that FillSpotGrid can leave him out.
std::vector<Twb_MapCtrl::SpotMan> Twb_MapCtrl::MenOnOwnMap() {
  const Twb_Man* own = GetOwnMan();
  if (!own) return {};
  std::vector<SpotMan> men;
  for (int32_t i = 0; i < ManManager->UsedCount(); ++i) {
    const Twb_Man* man = ManManager->GetMan(i);
    if (man && man->map == own->map) men.push_back({man->GetX(), man->GetY(), man == own});
  }
  return men;
}

// The cell size also tells the kind of scene: kWalkCell for normal maps, 20 for mode 1, and 0
// where there is no grid, which each caller checks before it divides.
int32_t Twb_MapCtrl::SpotCellSize() {
  const int32_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  return mode == 0 ? kWalkCell : mode == 1 ? 20 : 0;
}

int16_t Twb_MapCtrl::SpotCell(int32_t column, int32_t row) const {
  // Cells outside the grid read as blocked, so a ring may run over the edge without checks of its
  // own.
  if (column < 0 || row < 0 || column >= kSpotSide || row >= kSpotSide) return kSpotBlocked;
  return spotGrid_[size_t(column) * kSpotSide + size_t(row)];
}

// The own man is left out, so his own cell counts as free unless the ground is blocked or another
// man stands there. With no cell size or no own man the old grid stays.
void Twb_MapCtrl::BuildSpotGridAroundOwnMan() {
  const int32_t c = SpotCellSize();
  if (c == 0) return;
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  FillSpotGrid(own->GetX() / c - kHalf, own->GetY() / c - kHalf, false);
}

void Twb_MapCtrl::BuildSpotGrid(int32_t originX, int32_t originY) {
  FillSpotGrid(originX, originY, true);
}

void Twb_MapCtrl::FillSpotGrid(int32_t originX, int32_t originY, bool withOwnMan) {
  SpotOriginX = originX;
  SpotOriginY = originY;
  const int32_t c = SpotCellSize();
  std::fill(spotGrid_.begin(), spotGrid_.end(), c == 0 ? kSpotBlocked : kSpotFree);
  if (c == 0) return;
  // Men go in before the ground, so a blocked cell ends up as blocked even if a man stands on it.
  for (const SpotMan& man : MenOnOwnMap()) {
    const int32_t column = FloorDiv(man.x, c) - originX, row = FloorDiv(man.y, c) - originY;
    const bool inside = column >= 0 && row >= 0 && column < kSpotSide && row < kSpotSide;
    if (inside && (withOwnMan || !man.own)) Spot(column, row) = kSpotMan;
  }
  // Normal maps ask the ground's cell bits, scene maps the scene's walk grid (row, column).
  const auto blocked = [c](int32_t column, int32_t row) {
    // Without the ground or scene object every cell counts as blocked, so no spot is found rather
    // than a wrong one.
    if (c == kWalkCell) return !GroundDrawer || GroundDrawer->TestCellBit(column, row);
    return !SceneHandle || SceneHandle->IsBlocked(row, column);
  };
  for (int32_t i = 0; i < kSpotSide; ++i)
    for (int32_t j = 0; j < kSpotSide; ++j)
      if (blocked(originX + i, originY + j)) Spot(i, j) = kSpotBlocked;
}

// Walks the square ring of cells at distance r side by side, each side leaving its last corner to
// another, so every cell is looked at once: 8 cells for r = 1, 16 for r = 2. The first cell with a
// value of 0 or more is kept in SpotX and SpotY, and SpotCount tells callers whether there was
// one.
void Twb_MapCtrl::SearchSpotRing(int32_t x, int32_t y, int32_t r) {
  SpotCount = 0;
  const auto look = [&](int32_t cx, int32_t cy) {
    if (SpotCount == 0 && SpotCell(cx, cy) >= 0) {
      SpotCount = 1;
      SpotX = cx;
      SpotY = cy;
    }
  };
  for (int32_t i = x - r; i <= x + r - 1; ++i) look(i, y - r);
  for (int32_t j = y - r + 1; j <= y + r; ++j) look(x - r, j);
  for (int32_t i = x + r; i >= x - r + 1; --i) look(i, y + r);
  for (int32_t j = y + r - 1; j >= y - r; --j) look(x + r, j);
}

// Builds a new grid around the point, own man included, and takes the first free cell from ring 1
// outwards, so the point's own cell is never a candidate. If no ring has one, it returns false and
// leaves x and y alone.
bool Twb_MapCtrl::MoveToFreeSpot(uint16_t& x, uint16_t& y, int32_t maxRing) {
  const int32_t c = SpotCellSize();
  if (c == 0) return true;
  BuildSpotGrid(x / c - kHalf, y / c - kHalf);
  for (int32_t r = 1; r <= maxRing; ++r) {
    SearchSpotRing(kHalf, kHalf, r);
    if (SpotCount == 0) continue;
    // The place within the cell is kept. With cells of 20, x = 1234 lies in cell 61 at offset 14
    // and the origin is 11, so a spot in column 51 gives 14 + 62 * 20 = 1254.
    x = uint16_t(x % c + (SpotOriginX + SpotX) * c);
    y = uint16_t(y % c + (SpotOriginY + SpotY) * c);
    return true;
  }
  return false;
}

// Works on the grid as it stands, so one of the build methods must have run for the current scene.
// Marking the chosen cell as taken makes the next call pick another, which spreads several
// followers out. Unlike MoveToFreeSpot, it accepts the point's own cell.
bool Twb_MapCtrl::ClaimFreeSpot(uint16_t& x, uint16_t& y, int32_t maxRing) {
  const int32_t c = SpotCellSize();
  if (c == 0) return true;
  const int32_t column = x / c - SpotOriginX, row = y / c - SpotOriginY;
  if (SpotCell(column, row) >= 0) {
    Spot(column, row) = kSpotTaken;
    return true;
  }
  for (int32_t r = 1; r <= maxRing; ++r) {
    SearchSpotRing(column, row, r);
    if (SpotCount == 0) continue;
    Spot(SpotX, SpotY) = kSpotTaken;
    x = uint16_t(x % c + (SpotOriginX + SpotX) * c);
    y = uint16_t(y % c + (SpotOriginY + SpotY) * c);
    break;
  }
  return true;
}

void Twb_MapCtrl::SnapToFreeCell(int32_t& x, int32_t& y) const {
  if (!GroundDrawer) return;
  const int32_t cx = x / kWalkCell, cy = y / kWalkCell;
  if (!GroundDrawer->TestCellBit(cx, cy)) return;
  // The offsets cover all 8 cells of ring 1, all 16 of ring 2 and only the four straight ones of
  // ring 3. Only the ground is asked, not the men, and x and y move to the centre of the cell
  // found. If all 28 are blocked, they stay.
  for (const auto& d : kSnapOffsets) {
    if (GroundDrawer->TestCellBit(cx + d[0], cy + d[1])) continue;
    x = kWalkCell * (cx + d[0]) + kWalkCell / 2;
    y = kWalkCell * (cy + d[1]) + kWalkCell / 2;
    return;
  }
}
