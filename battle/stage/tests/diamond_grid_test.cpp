#include "battle/stage/diamond_grid.h"

#include <gtest/gtest.h>

namespace {

constexpr DiamondFrame kBareFrame{};
// A battle field of 1,000 x 800 pixels scrolled to (-150, 20).
constexpr DiamondFrame kFieldFrame{800, 1000, 20, -150};

TEST(DiamondGridTest, CentresOfTheBareFrame) {
  EXPECT_EQ(CellToScreen(kBareFrame, 0, 0).x, -48);
  EXPECT_EQ(CellToScreen(kBareFrame, 0, 0).y, 16);
  EXPECT_EQ(CellToScreen(kBareFrame, 2, 5).x, 96);
  EXPECT_EQ(CellToScreen(kBareFrame, 2, 5).y, 128);
  // Odd sizes are halved toward zero: width 101 moves by 50, height -33 by 16.
  const MapPoint odd = CellToScreen({-33, 101, 0, 0}, 0, 0);
  EXPECT_EQ(odd.x, 2);
  EXPECT_EQ(odd.y, 32);
}

TEST(DiamondGridTest, EveryCentreConvertsBack) {
  for (const DiamondFrame& frame : {kBareFrame, kFieldFrame}) {
    for (int32_t row = 0; row < 30; ++row) {
      for (int32_t column = 0; column < 30; ++column) {
        const MapPoint centre = CellToScreen(frame, row, column);
        EXPECT_TRUE(CellContainsPoint(frame, row, column, centre.x, centre.y));
        EXPECT_EQ(ScreenToCell(frame, centre.x, centre.y), (BattleCell{row, column}))
            << row << "," << column;
      }
    }
  }
}

TEST(DiamondGridTest, PointsNearTheEdgesFollowTheFactor) {
  const MapPoint box = CellBoxCorner(kFieldFrame, 4, 7);
  struct Case {
    int32_t dx, dy;
    bool inside;
  } cases[] = {
      {3, 15, false},   // 0.333 dx + dy just below 16 on the one-third edge
      {24, 8, false},   // the same edge halfway
      {6, 15, true},    // a pixel further in
      {90, 18, true},   // on the one-third lower edge, inside with 0.333
      {48, 0, false},   // the top corner itself
      {0, 16, false},   // the left corner
      {48, 31, true},   // above the bottom corner
      {80, 9, false},   // right of the upper right edge: 3 dy + 48 = 75
      {74, 9, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CellContainsPoint(kFieldFrame, 4, 7, box.x + c.dx, box.y + c.dy), c.inside)
        << c.dx << "," << c.dy;
  }
}

TEST(DiamondGridTest, PointsBetweenDiamondsFindTheirNeighbour) {
  // The corner region right of a box belongs to the next cell to the right (row - 1).
  const MapPoint box = CellBoxCorner(kBareFrame, 5, 5);
  EXPECT_EQ(ScreenToCell(kBareFrame, box.x + 90, box.y + 3), (BattleCell{4, 5}));
  EXPECT_EQ(ScreenToCell(kBareFrame, box.x + 90, box.y + 29), (BattleCell{5, 6}));
  EXPECT_EQ(ScreenToCell(kBareFrame, box.x + 4, box.y + 29), (BattleCell{6, 5}));
}

TEST(DiamondGridTest, PointsOffTheGridNeverGiveNegativeCells) {
  for (const MapPoint p : {MapPoint{-500, 16}, MapPoint{-48, -300}, MapPoint{-2000, -2000}}) {
    const BattleCell cell = ScreenToCell(kBareFrame, p.x, p.y);
    EXPECT_GE(cell.row, 0);
    EXPECT_GE(cell.column, 0);
  }
  EXPECT_EQ(ScreenToCell(kBareFrame, -500, 16).column, 0);
}

TEST(DiamondGridTest, BoxVisibility) {
  constexpr DiamondFrame kRaised{0, 0, -48, 0};
  struct Case {
    DiamondFrame frame;
    int32_t row, column, screens, extra;
    int32_t top;
    bool visible;
  } cases[] = {
      {kBareFrame, 0, 0, 1, 0, 0, true},       // box x -96
      {kBareFrame, 0, 22, 1, 0, 352, true},    // x 960
      {kBareFrame, 0, 23, 1, 0, 368, false},   // x 1008: right of the screen
      {kBareFrame, 4, 0, 1, 0, 64, true},      // x -288
      {kBareFrame, 5, 0, 1, 0, 80, false},     // x -336: left of the screen
      {kBareFrame, 18, 18, 1, 0, 576, true},
      {kBareFrame, 19, 19, 1, 0, 608, false},  // below one screen
      {kBareFrame, 19, 19, 1, 1, 608, true},   // an extra row reaches 632
      {kBareFrame, 20, 20, 1, 1, 640, false},
      {kBareFrame, 20, 20, 2, 0, 640, true},   // two screens reach 1200
      {kRaised, 0, 0, 1, 0, -48, false},       // above the screen
      {kRaised, 0, 1, 1, 0, -32, true},
  };
  for (const Case& c : cases) {
    const CellBoxView view = CellBoxVisible(c.frame, c.row, c.column, c.screens, c.extra);
    EXPECT_EQ(view.top, c.top) << c.row << "," << c.column;
    EXPECT_EQ(view.visible, c.visible) << c.row << "," << c.column;
  }
}

TEST(DiamondGridTest, GridSizeFromHeight) {
  struct Case {
    int32_t height;
    int32_t size;
  } cases[] = {{4016, 251}, {15, 0}, {16, 1}, {800, 50}, {-40, 0}, {5000, 255}};
  for (const Case& c : cases) EXPECT_EQ(GridSizeFromHeight(1000, c.height), c.size) << c.height;
}

struct OpenLayout final : DiamondLayoutCells {
  OpenLayout() : DiamondLayoutCells(1200, 2400) {}
  bool IsCellBlocked(int32_t, int32_t) const override { return false; }
};

TEST(DiamondGridTest, LayoutCellsUseTheSameGeometry) {
  const OpenLayout layout;
  // Layout cells are (cell x, cell y): column 9, row 3.
  const MapPoint p = layout.CellToPixel({9, 3});
  EXPECT_EQ(p.x, 1200 + 48 * 6 - 48);
  EXPECT_EQ(p.y, -600 + 16 * 12 + 16);
  EXPECT_EQ(layout.PixelToCell(p.x, p.y), (LayoutCell{9, 3}));
  // Up and right of the centre lies the same column's cell in the row above.
  EXPECT_EQ(layout.PixelToCell(p.x + 40, p.y - 10), (LayoutCell{9, 2}));
}

}  // namespace
