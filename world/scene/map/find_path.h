// The path finder of click-walking on a rectangular grid of cells with eight neighbours: a
// straight line, a breadth-first wave search for a shortest path, and the cut of a found path
// into straight runs. It knows no pixels: the caller fills the grid with the blocked state of a
// window of walk cells before each search and turns the cells of the result back into targets.
// Every buffer is sized once; a search allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PathCell {
  int32_t column = 0, row = 0;
  friend bool operator==(const PathCell&, const PathCell&) = default;
};

class Twb_FindPath {
 public:
  static constexpr int16_t kBlocked = -1;

  // height rows of width columns, all free; both fronts hold 4 x (width + height) cells.
  void SetGridSize(int32_t width, int32_t height);
  // The capacity of the point list and of the run starts; also the step limit of Search.
  void SetMaxPoints(int32_t n);

  // Cells outside the grid read as blocked and are never written.
  void SetCell(int32_t column, int32_t row, int16_t value);
  int16_t GetCell(int32_t column, int32_t row) const;

  // The straight line from the first cell towards the second, stopping before the first
  // blocked cell; the line reached the target when its last point is the target.
  void LinePath(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow);
  // A shortest path (diagonal steps count as one) from the from cell to the to cell, which must
  // be free; the from cell may be blocked. Fails when the to cell is blocked, no path exists
  // within maxPoints - 1 steps, or a wave front outgrows its list; pointCount is then 0. The
  // grid is left holding step numbers.
  bool Search(int32_t fromColumn, int32_t fromRow, int32_t toColumn, int32_t toRow);
  // The indexes into points at which a straight run begins; the first is always 0.
  void MakeSegments();

  int32_t width = 0, height = 0;
  int32_t maxPoints = 0;
  int32_t pointCount = 0;
  std::vector<PathCell> points;
  int32_t segmentCount = 0;
  std::vector<int32_t> segmentStarts;

 private:
  bool Inside(int32_t column, int32_t row) const {
    return column >= 0 && row >= 0 && column < width && row < height;
  }
  int16_t& At(int32_t column, int32_t row) { return grid_[size_t(row) * size_t(width) + column]; }
  bool Append(PathCell cell);
  void TracePath(PathCell from);

  std::vector<int16_t> grid_;  // row by row
  std::vector<PathCell> frontierA_, frontierB_;
};
