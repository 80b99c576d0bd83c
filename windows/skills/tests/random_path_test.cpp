// The health chart's marker: it walks its graph at 4 pixels a second, turns back only at the dead
// end, never runs past a node in one step, and flips its frame at most every 251 ms.
#include "windows/skills/random_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/now_time.h"
#include "base/shared_random.h"

namespace {

class RandomPathTest : public ::testing::Test {
 protected:
  void SetUp() override { wb_NowTime = 1000; }
  void TearDown() override { wb_NowTime = 0; }

  // A walk started from `source` (towards `target`, when given), each call from other seeds.
  Twb_RandomPath StartedAt(int32_t source, int32_t target = -1) {
    Twb_RandomPath path;
    for (uint32_t seed = 1;; ++seed) {
      SeedSharedRandom(seed + seed_);
      path.Start();
      if (path.Source() == source && (target < 0 || path.Target() == target)) break;
    }
    ++seed_;
    return path;
  }
  void Wait(uint32_t ms, Twb_RandomPath& path) {
    wb_NowTime += ms;
    path.Step();
  }

  uint32_t seed_ = 0;
};

TEST_F(RandomPathTest, TheEighteenPixelEdgeToTheTopTakesFourAndAHalfSecondsThenTurnsBack) {
  Twb_RandomPath path = StartedAt(1, 0);
  EXPECT_EQ(path.X(), 43);
  EXPECT_EQ(path.Y(), 33);
  Wait(1000, path);
  EXPECT_EQ(path.Y(), 29);
  Wait(3499, path);
  EXPECT_EQ(path.Target(), 0) << "4,499 ms: still on the way";
  Wait(1, path);
  EXPECT_EQ(path.Y(), 15);
  EXPECT_EQ(path.Source(), 0);
  EXPECT_EQ(path.Target(), 1);
}

TEST_F(RandomPathTest, FromTheTopTheMarkerTakesEachOtherEdgeOfNodeOneButNeverGoesBack) {
  std::set<int32_t> next;
  for (int i = 0; i < 40; ++i) {
    Twb_RandomPath path = StartedAt(0);
    Wait(4500, path);
    EXPECT_EQ(path.Source(), 1);
    next.insert(path.Target());
  }
  EXPECT_EQ(next, (std::set<int32_t>{2, 3, 4}));
}

// A paint 10 s late ends on the edge's far node: the next edge leaves from there, never from the
// old node again, and a node of two edges always lets the marker go on.
TEST_F(RandomPathTest, ALatePaintStopsAtTheEdgesEndAndTheWalkGoesOn) {
  SeedSharedRandom(7);
  Twb_RandomPath path;
  path.Start();
  for (int edge = 0; edge < 300; ++edge) {
    const int32_t from = path.Source(), to = path.Target();
    Wait(10000, path);
    const Twb_RandomPath::Node& reached = Twb_RandomPath::NodeAt(to);
    ASSERT_EQ(path.X(), reached.x) << edge;
    ASSERT_EQ(path.Y(), reached.y) << edge;
    ASSERT_EQ(path.Source(), to);
    const auto& n = reached.neighbours;
    const int32_t count = reached.neighbourCount;
    ASSERT_NE(std::find(n.begin(), n.begin() + count, path.Target()), n.begin() + count);
    if (count == 1) {
      EXPECT_EQ(path.Target(), from);
    } else {
      EXPECT_NE(path.Target(), from) << edge;
    }
    if (count == 2) {
      EXPECT_EQ(path.Target(), n[0] == from ? n[1] : n[0]);
    }
  }
}

TEST_F(RandomPathTest, TheFrameFlipsNoSoonerThan251MillisecondsAfterTheLastFlip) {
  Twb_RandomPath path = StartedAt(5);
  Wait(250, path);
  EXPECT_EQ(path.Frame(), 0);
  Wait(1, path);
  EXPECT_EQ(path.Frame(), 1);
  int flips = 0;
  for (int paint = 0; paint < 50; ++paint) {  // one second of 20 ms frames
    const int32_t before = path.Frame();
    Wait(20, path);
    flips += path.Frame() != before;
  }
  EXPECT_EQ(flips, 3);  // every 260 ms
}

}  // namespace
