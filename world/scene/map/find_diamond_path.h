// The path finder of the diamond layouts of homes and organisation headquarters: a best-first
// search on a square grid with eight neighbours, where a step that turns costs a little more
// than one that goes on straight, so that found paths turn seldom. The result is the list of
// turning points from the goal back towards the start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct DiamondCell {
  uint8_t blocked = 0;  // set by the caller; not 0 is blocked
  int16_t cost = 0;     // from the start
  int16_t estimate = 0;
  int8_t parentX = -1, parentY = -1;  // -1: never reached
  uint8_t open = 1;
  int8_t prevX = -1, prevY = -1;  // the open list's links
  int8_t nextX = -1, nextY = -1;
};

struct DiamondPoint {
  int32_t x = 0, y = 0;
  friend bool operator==(const DiamondPoint&, const DiamondPoint&) = default;
};

class Twb_FindDiamondPath {
 public:
  // sizeX x sizeY cells, all passable. Sizes above 127 do not fit the cells' links and are cut.
  void SetGridSize(int32_t sizeY, int32_t sizeX);
  void SetMaxPoints(int32_t n);
  // Forgets the last search's links and reopens every cell; the blocked marks stay.
  void Reset();
  // Cells outside the grid are never written and count as blocked.
  void SetCell(int32_t x, int32_t y, uint8_t blocked);
  const DiamondCell& Cell(int32_t x, int32_t y) const { return At(x, y); }

  // True when the goal is reached; turns then holds the goal and the turning points towards
  // the start (the start never). Start = goal succeeds with no turns. Fails when no open cell is
  // left, either end lies outside the grid, or the turns outgrow their list.
  bool Search(int32_t startX, int32_t startY, int32_t goalX, int32_t goalY);

  int32_t sizeY = 0, sizeX = 0;
  int32_t startX = 0, startY = 0;
  int32_t goalX = 0, goalY = 0;
  int32_t tailX = 0, tailY = 0;
  int32_t maxPoints = 0;
  int32_t turnCount = 0;
  std::vector<DiamondPoint> turns;
  int32_t wayCount = 0;
  std::vector<DiamondPoint> ways;  // the caller's pixel waypoints; only sized here

 private:
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < sizeX && y < sizeY; }
  DiamondCell& At(int32_t x, int32_t y) { return cells_[size_t(x) * size_t(sizeY) + y]; }
  const DiamondCell& At(int32_t x, int32_t y) const {
    return cells_[size_t(x) * size_t(sizeY) + y];
  }
  int32_t Estimate(int32_t x, int32_t y, int32_t cost) const;
  void Expand(int32_t x, int32_t y);
  bool PickBest(int32_t& x, int32_t& y) const;
  bool TraceTurns();

  std::vector<DiamondCell> cells_;  // by x, then y
};
