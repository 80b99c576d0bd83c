// A computer ship's patrol cells and the choice of its next destination, chasing or patrolling.
#include <array>
#include <cstdlib>

#include "base/shared_random.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/boat_motion.h"
#include "features/sea/npc_boat.h"
#include "features/sea/frame_time.h"

namespace {

// The twelve border cells of the 4 x 4 grid by (column, row), cells 1..12 in order.
constexpr std::array<std::array<uint8_t, 2>, 12> kPatrolCellGrid = {{
    {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}, {0, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3},
}};

// From each cell 1..12, the five cells a patrol may sail to next.
constexpr std::array<std::array<uint8_t, 5>, 12> kPatrolNextCells = {{
    {6, 8, 10, 11, 12},
    {8, 9, 10, 11, 12},
    {7, 9, 10, 11, 12},
    {5, 7, 9, 10, 11},
    {4, 6, 8, 11, 12},
    {1, 5, 7, 9, 10},
    {3, 4, 6, 8, 12},
    {1, 2, 5, 7, 9},
    {2, 3, 4, 6, 8},
    {1, 2, 3, 4, 6},
    {1, 2, 3, 4, 5},
    {1, 2, 3, 5, 7},
}};

// An integer strictly between the edges; a cell too narrow for one gives its low edge, so that
// the draw always ends.
int32_t PatrolPointBetween(int32_t low, int32_t high) {
  const int32_t span = high - low;
  if (span <= 1) return low;
  return low + 1 + SharedRandom(span - 1);
}

}  // namespace

void TVorn_NpcBoat::MakePatrolCells(const Rect& box) {
  const int32_t w4 = box.Width() / 4, h4 = box.Height() / 4;
  for (size_t i = 0; i < patrolCells.size(); ++i) {
    const int32_t column = kPatrolCellGrid[i][0], row = kPatrolCellGrid[i][1];
    Rect cell{box.left + column * w4, box.top + row * h4, box.left + (column + 1) * w4,
              box.top + (row + 1) * h4};
    if (cell.left < 0) cell.left = 0;
    if (cell.top < 0) cell.top = 0;
    if (cell.right > kSeaWidth - 1) cell.right = kSeaEdgeRight;
    if (cell.bottom > kSeaHeight - 1) cell.bottom = kSeaEdgeBottom;
    patrolCells[i] = cell;
  }
}

bool TVorn_NpcBoat::InPatrolBox(int32_t px, int32_t py) const { return patrolBox.Contains(px, py); }

bool TVorn_NpcBoat::ChooseDestination() {
  if (targetInRange) {
    const TVorn_Boat* target = ChasedBoat();
    if (!target) return false;
    if (std::abs(target->x - x) < 100 && std::abs(target->y - y) < 100) {
      destinationX = target->x >= x ? target->x + 100 : target->x - 100;
      destinationY = target->y < y ? target->y - 100 : target->y + 100;
    } else {
      destinationX = target->x;
      destinationY = target->y;
    }
    return true;
  }
  const uint8_t from = currentCell >= 1 && currentCell <= 12 ? currentCell : 12;
  const uint8_t next = kPatrolNextCells[from - 1][size_t(SharedRandom(5))];
  const Rect& cell = patrolCells[next - 1];
  destinationX = PatrolPointBetween(cell.left, cell.right);
  destinationY = PatrolPointBetween(cell.top, cell.bottom);
  currentCell = next;
  lastDestinationTime = FrameTimeMs();
  return true;
}
