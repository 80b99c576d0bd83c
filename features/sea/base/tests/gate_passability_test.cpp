// The water gates' block-map cells by state.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "features/sea/base/gate_passability.h"
#include "world/scene/normal_map.h"

namespace {

// The 12 x 11 cells of a gate area as the states block them, '#' blocked.
using GateRows = std::array<const char*, 11>;
constexpr GateRows kDestroyedRows = {"............", ".#..........", "###.........", "###.........",
                                     "###.........", ".##.........", "............", ".........###",
                                     ".........###", ".........###", "............"};
constexpr GateRows kClosedRows = {"##..........", "####........", "####........", "#####.......",
                                  "#######.....", "..#########.", "....########", "......######",
                                  ".......#####", ".........###", "............"};
constexpr GateRows kOpenRows = {"###.........", "#####.......", "#####.......", "#####.......",
                                "#####.....##", ".###......##", "..........##", ".........###",
                                ".........###", ".........###", "............"};

class GatePassabilityTest : public ::testing::Test {
 protected:
  GatePassabilityTest() {
    map.width = 267;  // a 12800 x 9600 sea
    map.height = 200;
  }
  bool Blocked(int32_t column, int32_t row) const {
    return map.IsBlockedAt(column * 48 + 1, row * 48 + 1);
  }
  // The area at (left, top) as rows of '#' and '.'.
  std::string Area(int32_t left, int32_t top) const {
    std::string rows;
    for (int32_t r = 0; r < 11; ++r) {
      for (int32_t c = 0; c < 12; ++c) rows += Blocked(left + c, top + r) ? '#' : '.';
      rows += '\n';
    }
    return rows;
  }
  static std::string Rows(const GateRows& rows) {
    std::string text;
    for (const char* row : rows) text += std::string(row) + '\n';
    return text;
  }
  NormalMap map;
};

TEST_F(GatePassabilityTest, EachStateLeavesExactlyItsPatternInTheGatesArea) {
  const struct {
    uint8_t state;
    const GateRows* rows;
  } cases[] = {{kGateDestroyed, &kDestroyedRows},
               {kGateClosed, &kClosedRows},
               {kGateOpenForOwnShip, &kOpenRows}};
  for (const auto& c : cases) {
    // Whatever stood there before (a closed gate) is cleared first.
    ApplyGatePattern(map, 1, kGateClosed);
    ApplyGatePattern(map, 1, c.state);
    EXPECT_EQ(Area(105, 109), Rows(*c.rows)) << "state " << int(c.state);
    ApplyGatePattern(map, 2, c.state);
    EXPECT_EQ(Area(94, 117), Rows(*c.rows)) << "gate 2, state " << int(c.state);
  }
  ApplyGatePattern(map, 1, 7);  // no such state: the whole area opens
  EXPECT_EQ(Area(105, 109), Rows({"............", "............", "............", "............",
                                  "............", "............", "............", "............",
                                  "............", "............", "............"}));
}

TEST_F(GatePassabilityTest, CellsAroundTheAreaKeepTheirState) {
  // Blocked cells right of and below gate 1's area, and open ones left of and above it.
  const std::pair<int32_t, int32_t> outside[] = {{117, 109}, {105, 120}, {117, 120}};
  for (const auto& [c, r] : outside) SetBlockCell(map, c, r, true);
  for (uint8_t state : {kGateDestroyed, kGateClosed, kGateOpenForOwnShip, uint8_t(9)}) {
    ApplyGatePattern(map, 1, state);
    for (const auto& [c, r] : outside) EXPECT_TRUE(Blocked(c, r)) << c << "," << r;
    EXPECT_FALSE(Blocked(104, 109));
    EXPECT_FALSE(Blocked(105, 108));
  }
}

TEST_F(GatePassabilityTest, TheGatesPointPicksTheAreaAndAnyOtherPointGate2s) {
  EXPECT_EQ(GateAtPoint(5344, 5584), 1);
  EXPECT_EQ(GateAtPoint(4816, 5966), 2);
  EXPECT_EQ(GateAtPoint(5344, 5585), 0);
  ApplyGatePattern(map, GateAtPoint(5344, 5584), kGateClosed);
  EXPECT_TRUE(Blocked(105, 109));
  EXPECT_FALSE(Blocked(116, 119));
  ApplyGatePattern(map, GateAtPoint(5344, 5584), kGateDestroyed);
  EXPECT_FALSE(Blocked(105, 109));
  // A point that is neither gate's rewrites gate 2's area.
  ApplyGatePattern(map, GateAtPoint(1, 1), kGateClosed);
  EXPECT_TRUE(Blocked(94, 117));
  EXPECT_FALSE(Blocked(105, 109));
}

TEST_F(GatePassabilityTest, CellsBeyondTheSceneOrTheBlockMapAreLeftAlone) {
  map.width = 10;
  map.height = 10;
  const struct {
    int32_t column, row;
    bool set;
  } cases[] = {{-1, 0, false}, {0, -1, false}, {29, 29, true}, {30, 0, false}, {0, 30, false}};
  for (const auto& c : cases) {
    SetBlockCell(map, c.column, c.row, true);
    const bool set = c.column >= 0 && c.row >= 0 && Blocked(c.column, c.row);
    EXPECT_EQ(set, c.set) << c.column << "," << c.row;
  }
  map.width = 400;  // three cells a tile would reach past the 640 columns of the block map
  map.height = 400;
  SetBlockCell(map, 0, 480, true);
  EXPECT_NO_THROW(SetBlockCell(map, 640, 0, true));
  int32_t setBits = 0;
  for (uint8_t byte : map.seaBlockBits) setBits += __builtin_popcount(byte);
  EXPECT_EQ(setBits, 1);  // only (29, 29) above
  SetBlockCell(map, 639, 479, true);
  EXPECT_TRUE(Blocked(639, 479));
  SetBlockCell(map, 639, 479, false);
  EXPECT_FALSE(Blocked(639, 479));
}

}  // namespace
