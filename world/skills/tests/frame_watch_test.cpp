// The frame watch of the skill shows: a start holds while the watch runs, the test that finds
// the interval passed stops it, and the clock's wrap does not disturb it.
#include "world/skills/frame_watch.h"

#include <gtest/gtest.h>

namespace {

class FrameWatchTest : public ::testing::Test {
 protected:
  void TearDown() override { wb_NowTime = saved; }
  uint32_t saved = wb_NowTime;
};

TEST_F(FrameWatchTest, AStartHoldsWhileRunningAndThePassingTestStopsTheWatch) {
  wb_NowTime = 1000;
  FrameWatch watch;
  watch.Start();
  wb_NowTime = 1020;
  watch.Start();  // running: the start stays at 1000
  EXPECT_FALSE(watch.Passed(30));
  wb_NowTime = 1030;
  EXPECT_TRUE(watch.Passed(30));
  wb_NowTime = 1040;
  watch.Start();  // stopped: a new start
  EXPECT_FALSE(watch.Passed(30));
  wb_NowTime = 1070;
  EXPECT_TRUE(watch.Passed(30));
}

TEST_F(FrameWatchTest, AnIntervalOfZeroPassesAtOnceAndTheClocksWrapCountsForward) {
  wb_NowTime = 5;
  FrameWatch watch;
  watch.Start();
  EXPECT_TRUE(watch.Passed(0));
  wb_NowTime = 0xFFFFFFF0u;
  watch.Start();
  wb_NowTime = 0x10;
  EXPECT_TRUE(watch.Passed(0x20));
}

}  // namespace
