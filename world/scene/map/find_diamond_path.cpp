/*
 * Finds a way over a grid of at most 127 x 127 cells by a best-first search that makes turns a
 * little dearer than going straight. SetGridSize and SetCell lay out the grid, and Reset must run
 * before each Search, because the cells keep their parents and links from the last one. Search
 * picks the open cell with the lowest estimate and expands it until the goal is picked. TraceTurns
 * then follows the parents back and stores only the cells where the direction changes.
 */
#include "world/scene/map/find_diamond_path.h"

#include <algorithm>
#include <cstdlib>

#include "world/scene/map/path_directions.h"

namespace {

constexpr int32_t kMaxSide = 127;  // the links are signed bytes
// A diagonal step costs as much as a straight one. The extra 1 for a turn makes the straighter of
// two ways of equal length win.
constexpr int32_t kStraightCost = 10, kTurnCost = 11;
constexpr int32_t kNoEstimate = 100000;
// The order in which a cell's neighbours are looked at.
constexpr DiamondPoint kSteps[8] = {{-1, 0}, {-1, 1}, {0, 1},  {1, 1},
                                    {1, 0},  {1, -1}, {0, -1}, {-1, -1}};

}  // namespace

void Twb_FindDiamondPath::SetGridSize(int32_t y, int32_t x) {
  sizeY = std::clamp(y, 0, kMaxSide);
  sizeX = std::clamp(x, 0, kMaxSide);
  // This wipes all cells, including the blocked marks, so SetCell has to follow it.
  cells_.assign(size_t(sizeX) * size_t(sizeY), {});
}

void Twb_FindDiamondPath::SetMaxPoints(int32_t n) {
  maxPoints = std::max(n, 0);
  // TraceTurns writes by index, so the list gets its full size here.
  turns.assign(size_t(maxPoints), {});
  ways.assign(size_t(maxPoints), {});
  turnCount = wayCount = 0;
}

void Twb_FindDiamondPath::Reset() {
  for (DiamondCell& c : cells_) {
    // A parent of -1 means not found yet. The blocked marks stay, so one grid serves many
    // searches.
    c.parentX = c.parentY = c.prevX = c.prevY = c.nextX = c.nextY = -1;
    c.open = 1;
  }
}

void Twb_FindDiamondPath::SetCell(int32_t x, int32_t y, uint8_t blocked) {
  if (Inside(x, y)) At(x, y).blocked = blocked;
}

int32_t Twb_FindDiamondPath::Estimate(int32_t x, int32_t y, int32_t cost) const {
  // With diagonals at the same cost, the larger of the two distances is the least number of steps
  // left. From (2, 3) to (7, 5) that is 5 steps, so 50 is added to the cost.
  return cost + kStraightCost * std::max(std::abs(goalX - x), std::abs(goalY - y));
}

bool Twb_FindDiamondPath::Search(int32_t sx, int32_t sy, int32_t gx, int32_t gy) {
  turnCount = 0;
  if (sx == gx && sy == gy) return true;
  if (!Inside(sx, sy) || !Inside(gx, gy)) return false;
  startX = sx, startY = sy, goalX = gx, goalY = gy;
  DiamondCell& start = At(sx, sy);
  start.cost = 0;
  start.estimate = int16_t(Estimate(sx, sy, 0));
  tailX = sx, tailY = sy;
  // The start is expanded while it has no parent, so its first steps are free of the turn cost. It
  // is closed right after, so later cells can't take it as a neighbour.
  Expand(sx, sy);
  start.open = 0;
  int32_t x = 0, y = 0;
  while (PickBest(x, y)) {
    // The goal is tested when it is picked, not when it is first found, so a cheaper way to it can
    // still replace the first.
    if (x == gx && y == gy) return TraceTurns();
    Expand(x, y);
    At(x, y).open = 0;
  }
  return false;
}

void Twb_FindDiamondPath::Expand(int32_t x, int32_t y) {
  const DiamondCell c = At(x, y);
  const bool fromStart = c.parentX < 0;
  for (const DiamondPoint& d : kSteps) {
    const int32_t nx = x + d.x, ny = y + d.y;
    if (!Inside(nx, ny)) continue;
    DiamondCell& n = At(nx, ny);
    if (n.blocked != 0 || n.open == 0) continue;
    // A step is straight if it repeats the step that led into the cell. Coming from (4, 5) to (5,
    // 5), going on to (6, 5) costs 10 and turning off to (6, 6) costs 11.
    const bool straight = fromStart || (x - c.parentX == d.x && y - c.parentY == d.y);
    const int32_t cost = c.cost + (straight ? kStraightCost : kTurnCost);
    // A cell found for the first time is added at the tail of the linked list that PickBest walks.
    // One found again keeps its place, and its values change only if the new cost is lower.
    if (n.parentX < 0) {
      n.prevX = int8_t(tailX), n.prevY = int8_t(tailY);
      At(tailX, tailY).nextX = int8_t(nx), At(tailX, tailY).nextY = int8_t(ny);
      tailX = nx, tailY = ny;
    } else if (cost >= n.cost) {
      continue;
    }
    n.cost = int16_t(cost);
    n.estimate = int16_t(Estimate(nx, ny, cost));
    n.parentX = int8_t(x), n.parentY = int8_t(y);
  }
}

bool Twb_FindDiamondPath::PickBest(int32_t& bestX, int32_t& bestY) const {
  // Lies above the range of a 16-bit estimate, so any open cell beats it, and the value left
  // unchanged means that none was open.
  int32_t best = kNoEstimate;
  const DiamondCell& start = At(startX, startY);
  // Links left by a search without a Reset may form a loop: no walk takes more steps than there
  // are cells.
  size_t steps = cells_.size();
  for (int32_t x = start.nextX, y = start.nextY; x >= 0 && steps-- > 0;) {
    const DiamondCell& c = At(x, y);
    // Closed cells stay in the list and are passed over here. On equal estimates the cell found
    // earlier wins.
    if (c.open != 0 && c.estimate < best) {
      best = c.estimate;
      bestX = x, bestY = y;
    }
    x = c.nextX, y = c.nextY;
  }
  return best < kNoEstimate;
}

bool Twb_FindDiamondPath::TraceTurns() {
  int32_t x = goalX, y = goalY, previous = -1;
  for (size_t steps = cells_.size(); x != startX || y != startY; --steps) {
    // Gives up if the parents lead nowhere or go round in a loop, which can happen with values
    // left from an earlier search.
    if (steps == 0 || x < 0) {
      turnCount = 0;
      return false;
    }
    const DiamondCell& c = At(x, y);
    const int32_t code = StepDirection(x - c.parentX, y - c.parentY, previous);
    if (code != previous) {
      // A way with more turns than there is room for counts as not found, and no partial list is
      // left.
      if (turnCount == maxPoints) {
        turnCount = 0;
        return false;
      }
      // The turns run from the goal back towards the start, and the start itself is not stored.
      turns[size_t(turnCount++)] = {x, y};
      previous = code;
    }
    x = c.parentX, y = c.parentY;
  }
  return true;
}
