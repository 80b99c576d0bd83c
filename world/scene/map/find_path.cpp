/*
 * Finds routes over a grid whose cells hold 0 for free, -1 for blocked and a positive step number
 * once a wave has passed. Search numbers cells outwards from the target until the wave meets the
 * start, and TracePath then follows the falling numbers from the start, so the points come out in
 * walking order. LinePath fills the same list without a wave, and MakeSegments cuts whatever the
 * list holds. The grid must be filled afresh before each Search, because leftover numbers stop the
 * next wave.
 */
#include "world/scene/map/find_path.h"

#include <cstdlib>
#include <utility>

#include "world/scene/map/path_directions.h"

namespace {

// The wave's neighbour order: up, left, down, right, up-left, down-left, down-right, up-right.
constexpr PathCell kWaveSteps[8] = {{0, -1},  {-1, 0}, {0, 1}, {1, 0},
                                    {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

int32_t Sign(int32_t v) {
  return (v > 0) - (v < 0);
}

}  // namespace

void Twb_FindPath::SetGridSize(int32_t w, int32_t h) {
  width = w < 0 ? 0 : w;
  height = h < 0 ? 0 : h;
  grid_.assign(size_t(width) * size_t(height), 0);
  const size_t frontCapacity = 4 * (size_t(width) + size_t(height));
  frontierA_.assign(frontCapacity, {});
  frontierB_.assign(frontCapacity, {});
}

void Twb_FindPath::SetMaxPoints(int32_t n) {
  maxPoints = n < 0 ? 0 : n;
  points.assign(size_t(maxPoints), {});
  segmentStarts.assign(size_t(maxPoints), 0);
  pointCount = segmentCount = 0;
}

void Twb_FindPath::SetCell(int32_t column, int32_t row, int16_t value) {
  if (Inside(column, row)) At(column, row) = value;
}

int16_t Twb_FindPath::GetCell(int32_t column, int32_t row) const {
  return Inside(column, row) ? grid_[size_t(row) * size_t(width) + column] : kBlocked;
}

bool Twb_FindPath::Append(PathCell cell) {
  if (pointCount >= maxPoints) return false;
  points[size_t(pointCount++)] = cell;
  return true;
}

// Only -1 stops the line; step numbers left by Search do not.
void Twb_FindPath::LinePath(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow) {
  pointCount = 0;
  const int32_t dx = toColumn - fromColumn, dy = toRow - fromRow;
  // The major axis steps once a visit; the minor one follows an error sum. On a tie the
  // columns lead, and a straight line has no minor steps at all.
  const bool columnsLead = std::abs(dx) >= std::abs(dy);
  const int32_t major = columnsLead ? std::abs(dx) : std::abs(dy);
  const int32_t minor = columnsLead ? std::abs(dy) : std::abs(dx);
  const int32_t majorStep = Sign(columnsLead ? dx : dy), minorStep = Sign(columnsLead ? dy : dx);
  int32_t along = 0, across = 0, error = 0;
  for (int32_t visit = 0; visit <= major; ++visit) {
    const PathCell cell = columnsLead ? PathCell{fromColumn + along, fromRow + across}
                                      : PathCell{fromColumn + across, fromRow + along};
    if (GetCell(cell.column, cell.row) == kBlocked || !Append(cell)) return;
    along += majorStep;
    // With 5 columns and 2 rows to go, each visit adds 2 and a row is taken when the sum reaches
    // 5, so the visited rows are 0, 0, 0, 1, 1, 2.
    error += minor;
    if (error >= major && major > 0) {
      error -= major;
      across += minorStep;
    }
  }
}

bool Twb_FindPath::Search(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow) {
  pointCount = 0;
  const PathCell from{fromColumn, fromRow};
  if (GetCell(toColumn, toRow) == kBlocked || maxPoints < 1) return false;
  At(toColumn, toRow) = 1;
  if (from == PathCell{toColumn, toRow}) return Append(from);

  std::vector<PathCell>* current = &frontierA_;
  std::vector<PathCell>* next = &frontierB_;
  (*current)[0] = {toColumn, toRow};
  size_t currentCount = 1;
  for (int32_t step = 2; step <= maxPoints; ++step) {
    size_t nextCount = 0;
    bool reached = false;
    for (size_t i = currentCount; i-- > 0;) {
      const PathCell cell = (*current)[i];
      for (const PathCell& d : kWaveSteps) {
        const PathCell n{cell.column + d.column, cell.row + d.row};
        if (!Inside(n.column, n.row)) continue;
        const bool isFrom = n == from;
        // A numbered cell already has its shortest distance. The start is let through whatever it
        // holds, which is how a blocked start still gets a path.
        if (At(n.column, n.row) != 0 && !isFrom) continue;
        if (nextCount == next->size()) return false;  // the front outgrew its list
        At(n.column, n.row) = int16_t(step);
        (*next)[nextCount++] = n;
        reached = reached || isFrom;
      }
    }
    if (nextCount == 0) return false;
    if (reached) {
      TracePath(from);
      return true;
    }
    std::swap(current, next);
    currentCount = nextCount;
  }
  return false;
}

// The start's number is also the count of points: 4 gives cells numbered 4, 3, 2, 1, the last
// being the target. Search stops at step maxPoints, so the list cannot overflow here. Where
// several neighbours carry the wanted number, the first in kWaveSteps wins, so straight steps go
// before diagonal ones.
void Twb_FindPath::TracePath(PathCell from) {
  const int32_t n = GetCell(from.column, from.row);
  points[0] = from;
  pointCount = 1;
  for (int32_t k = 1; k < n; ++k) {
    const PathCell last = points[size_t(k - 1)];
    for (const PathCell& d : kWaveSteps) {
      const PathCell c{last.column + d.column, last.row + d.row};
      if (Inside(c.column, c.row) && At(c.column, c.row) == n - k) {
        points[size_t(pointCount++)] = c;
        break;
      }
    }
  }
}

void Twb_FindPath::MakeSegments() {
  segmentCount = 0;
  int32_t previous = -1;
  for (int32_t i = 1; i < pointCount; ++i) {
    const PathCell a = points[size_t(i - 1)], b = points[size_t(i)];
    const int32_t code = StepDirection(b.column - a.column, b.row - a.row, previous);
    if (code == previous) continue;
    // The turning point belongs to the run it opens, hence i - 1: a change seen at the step from
    // point 2 to point 3 starts a run at 2.
    segmentStarts[size_t(segmentCount++)] = i - 1;
    previous = code;
  }
}
