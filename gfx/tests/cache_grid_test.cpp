/*
 * Exercises Twb_CacheArray, a grid that follows a moving anchor and keeps the cells that stay in
 * view. Build fills a grid with known tiles and flags, Cells takes a snapshot, a move is made, and
 * ExpectMoved compares the grid with the snapshot. A flag of 0 marks a cell that the grid's user
 * has to fill again. The objects themselves are never lost or doubled by a move, only handed to
 * other cells.
 */
#include "gfx/cache_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "base/errors.h"

namespace {

// A call that throws nothing is reported as a failure; an error of another type is not caught here
// and fails the test by itself.
void ExpectRangeError(const std::function<void()>& call, const char* text) {
  try {
    call();
    ADD_FAILURE() << "no error";
  } catch (const RangeError& e) {
    EXPECT_STREQ(e.what(), text);
  }
}

// A grid whose cells hold tiles[r * cols + c], every flag set to 1 + that index.
class CacheGridTest : public ::testing::Test {
 protected:
  void Build(int rows, int cols) {
    // The grid holds pointers into this vector, so the tiles are made first and each cell is given
    // its pointer again on every Build.
    tiles.assign(size_t(rows) * cols, Twb_CahPic{});
    grid.SetSize(rows, cols);
    // Puts the anchor at (0, 0), so that in the tests a first MoveTo(dr, dc) is also a move by
    // (dr, dc).
    grid.Reset(0, 0);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        Twb_CahPic& tile = tiles[size_t(r) * cols + c];
        tile.Frame = 2;
        tile.SetReadyFlags(1);
        grid.SetObject(r, c, &tile);
        // Flags run from 1 to 250 and then start over, so they fit a byte and never equal the 0
        // that marks an entered cell. In a 20 x 15 grid cell 250 gets flag 1 again.
        grid.SetFlag(r, c, uint8_t(1 + (r * cols + c) % 250));
      }
    }
  }
  // The grid's cells as (flag, object) by position.
  std::vector<TCacheCell> Cells() const {
    std::vector<TCacheCell> cells;
    for (int r = 0; r < grid.Rows; ++r)
      for (int c = 0; c < grid.Cols; ++c) cells.push_back(grid.GetCell(r, c));
    return cells;
  }
  // What a move by (dr, dc) must leave: kept cells shifted, entered cells flagged 0.
  void ExpectMoved(const std::vector<TCacheCell>& before, int dr, int dc) {
    const int rows = grid.Rows, cols = grid.Cols;
    // A multiset, so that an object sitting in two cells is noticed as well as a lost one.
    std::multiset<void*> objects;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const TCacheCell cell = grid.GetCell(r, c);
        objects.insert(cell.Object);
        // After a move by (dr, dc) a cell shows what lay that far further on. With dr = 1 in 16
        // rows, row 14 takes old row 15, while row 15 would need row 16 and counts as entered.
        const int fr = r + dr, fc = c + dc;
        if (fr >= 0 && fr < rows && fc >= 0 && fc < cols) {
          const TCacheCell& old = before[size_t(fr) * cols + fc];
          ASSERT_EQ(cell.Object, old.Object) << r << "," << c;
          ASSERT_EQ(cell.Flag, old.Flag) << r << "," << c;
        } else {
          ASSERT_EQ(cell.Flag, 0) << r << "," << c;
        }
      }
    }
    std::multiset<void*> expected;
    for (const TCacheCell& cell : before) expected.insert(cell.Object);
    ASSERT_EQ(objects, expected);  // each object in exactly one cell
  }

  Twb_CacheArray grid;
  std::vector<Twb_CahPic> tiles;
};

TEST_F(CacheGridTest, SizesBelowThreeAreRefused) {
  ExpectRangeError([&] { grid.SetSize(2, 5); }, "invalid row, col");
  ExpectRangeError([&] { grid.SetSize(5, 2); }, "invalid row, col");
  EXPECT_EQ(grid.Rows, 0);
  grid.SetSize(3, 3);
  ExpectRangeError([&] { grid.SetSize(-4, 9); }, "invalid row, col");
  // A refused size leaves the grid as it was.
  EXPECT_EQ(grid.Rows, 3);
  EXPECT_EQ(grid.GetCell(2, 2).Object, nullptr);
}

TEST_F(CacheGridTest, IndexesOutsideTheGridAreRefused) {
  Build(16, 11);
  int object = 0;
  EXPECT_NO_THROW(grid.GetCell(15, 10));
  ExpectRangeError([&] { grid.GetCell(16, 0); }, "invalid index");
  ExpectRangeError([&] { grid.GetCell(0, 11); }, "invalid index");
  ExpectRangeError([&] { grid.GetCell(-1, 0); }, "invalid index");
  ExpectRangeError([&] { grid.SetObject(0, -1, &object); }, "invalid index");
  ExpectRangeError([&] { grid.SetFlag(16, 3, 1); }, "invalid index");
  ExpectRangeError([&] { grid.Swap(0, 0, 0, 11); }, "invalid index");
}

TEST_F(CacheGridTest, MoveOneRowDown) {
  Build(16, 11);
  const auto before = Cells();
  grid.MoveTo(1, 0);
  ExpectMoved(before, 1, 0);
  // The row that left at the top is used again at the bottom, with its objects in the same
  // columns.
  for (int c = 0; c < 11; ++c) EXPECT_EQ(grid.GetCell(15, c).Object, before[c].Object);
  EXPECT_EQ(grid.AnchorRow, 1);
  EXPECT_EQ(grid.AnchorCol, 0);
}

TEST_F(CacheGridTest, MoveOnBothAxes) {
  Build(16, 11);
  const auto before = Cells();
  grid.MoveTo(-2, 3);
  ExpectMoved(before, -2, 3);
  for (int r = 0; r < 16; ++r) {
    for (int c = 0; c < 11; ++c) {
      // Two rows enter at the top and three columns at the right, 11 - 3 = 8 being the first of
      // them.
      EXPECT_EQ(grid.GetCell(r, c).Flag == 0, r < 2 || c >= 8) << r << "," << c;
    }
  }
}

TEST_F(CacheGridTest, MovesOfAWholeGridOrMoreReset) {
  // One axis is enough for a reset: 3 rows alone would keep cells, but -40 columns leave none.
  for (auto [dr, dc] : {std::pair{16, 0}, std::pair{-16, 0}, std::pair{0, 11}, std::pair{3, -40}}) {
    Build(16, 11);
    const auto before = Cells();
    grid.MoveTo(dr, dc);
    const auto after = Cells();
    for (size_t i = 0; i < before.size(); ++i) {
      // A reset shifts nothing: the objects stay in their cells and only the flags are cleared.
      EXPECT_EQ(after[i].Object, before[i].Object);
      EXPECT_EQ(after[i].Flag, 0);
    }
    EXPECT_EQ(grid.AnchorRow, dr);
  }
}

TEST_F(CacheGridTest, MoveToTheAnchorChangesNothing) {
  Build(5, 4);
  grid.MoveTo(0, 0);
  const auto before = Cells();
  grid.MoveTo(0, 0);
  ExpectMoved(before, 0, 0);
  const auto after = Cells();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].Flag, before[i].Flag);
}

TEST_F(CacheGridTest, RandomMovesKeepEveryObjectOnce) {
  std::mt19937 rng(11);
  for (auto [rows, cols] : {std::pair{16, 11}, std::pair{3, 3}, std::pair{20, 15}}) {
    Build(rows, cols);
    for (int step = 0; step < 300; ++step) {
      // Steps run from -4 to 4, so the 3 x 3 grid also meets moves of its whole size. Those are
      // skipped below, and the flags they cleared stay 0 until a later step refills them.
      const int dr = int(rng() % 9) - 4, dc = int(rng() % 9) - 4;
      const auto before = Cells();
      grid.MoveTo(grid.AnchorRow + dr, grid.AnchorCol + dc);
      if (std::abs(dr) >= rows || std::abs(dc) >= cols) continue;
      ExpectMoved(before, dr, dc);
      // The user refills what it was asked to.
      for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
          if (grid.GetCell(r, c).Flag == 0) grid.SetFlag(r, c, uint8_t(1 + rng() % 200));
    }
  }
}

// The clearing variants also reset the tiles of the refreshed cells, and only those.
TEST_F(CacheGridTest, ClearingVariantsResetRefreshedTiles) {
  // Build leaves every tile with frame 2 and ready flags 1, so a tile that was reset can be told
  // from one that was kept.
  Build(20, 15);
  grid.MoveToAll(0, -2);
  for (int r = 0; r < 20; ++r) {
    for (int c = 0; c < 15; ++c) {
      const auto* tile = static_cast<Twb_CahPic*>(grid.GetCell(r, c).Object);
      // Moving two columns to the left brings in columns 0 and 1 only.
      const bool refreshed = c < 2;
      EXPECT_EQ(tile->Frame, refreshed ? 0 : 2);
      EXPECT_EQ(tile->Ready[2], refreshed ? 0 : 1);
    }
  }
  grid.ResetAll(7, 7);
  for (const Twb_CahPic& tile : tiles) {
    EXPECT_EQ(tile.Frame, 0);
    EXPECT_EQ(tile.Ready[0] + tile.Ready[1] + tile.Ready[2], 0);
  }
  EXPECT_EQ(grid.AnchorRow, 7);
  for (const TCacheCell& cell : Cells()) EXPECT_EQ(cell.Flag, 0);

  Build(4, 4);
  grid.MoveToAll(100, 0);  // falls back on ResetAll
  for (const Twb_CahPic& tile : tiles) EXPECT_EQ(tile.Frame, 0);
}

}  // namespace
