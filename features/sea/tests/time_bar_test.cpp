// The progress bar's fill grows with the main loop's clock from its start until it is full.
#include "features/sea/time_bar.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/now_time.h"

namespace {

class TimeBarTest : public ::testing::Test {
 protected:
  // The clock is a global that outlives the test, so it goes back to zero for the next one.
  void TearDown() override {
    wb_NowTime = 0;
    FreeAllGlobals();
  }
};

TEST_F(TimeBarTest, AStartedBarFillsOnePixelASecondForAWidthOfItsDuration) {
  TVorn_TimeBar bar;
  EXPECT_EQ(bar.advance, 1) << "a new bar";
  wb_NowTime = 50000;
  bar.Start(3, {100, 200, 220, 210}, {90, 190, 240, 220}, 0x1234, 0xF800, 120);
  EXPECT_EQ(bar.width, 120);
  // 120 pixels in 120 seconds, times two.
  EXPECT_DOUBLE_EQ(bar.rate, 2);
  EXPECT_EQ(bar.fill.left, 100);
  EXPECT_EQ(bar.fill.top, 200);
  EXPECT_EQ(bar.fill.bottom, 210);
  EXPECT_EQ(bar.frameColour, 0x1234);
  EXPECT_EQ(bar.fillColour, 0xF800);
  struct Step {
    uint32_t at;
    int32_t right;
    bool full;
  };
  // Part pixels are cut off: 119.999 seconds after the start give 119 pixels, so the bar is full
  // only at 170000. Later times leave the fill alone, though elapsed goes on counting.
  const Step steps[] = {{50000, 100, false},  {50999, 100, false},  {51000, 101, false},
                        {110000, 160, false}, {169999, 219, false}, {170000, 220, true},
                        {500000, 220, true}};
  for (const Step& s : steps) {
    wb_NowTime = s.at;
    bar.Advance();
    EXPECT_EQ(bar.fill.right, s.right) << s.at;
    EXPECT_EQ(bar.full, s.full) << s.at;
    EXPECT_EQ(bar.elapsed, s.at - 50000);
  }
}

TEST_F(TimeBarTest, ABarWithoutADurationIsFullAtOnce) {
  TVorn_TimeBar bar;
  // The clock has not moved since the start, so only the zero duration can fill the bar.
  bar.Start(4, {0, 0, 80, 8}, {0, 0, 80, 8}, 0, 0, 0);
  bar.Advance();
  EXPECT_TRUE(bar.full);
  EXPECT_EQ(bar.fill.right, 80);
}

TEST_F(TimeBarTest, ARestartEmptiesTheBarAgain) {
  TVorn_TimeBar bar;
  bar.Start(3, {0, 0, 10, 8}, {0, 0, 10, 8}, 0, 0, 1);
  wb_NowTime = 5000;
  bar.Advance();
  ASSERT_TRUE(bar.full);
  // Start takes the clock's 5000 as its new zero, so the Advance below measures no time and shows
  // an empty fill.
  bar.Start(3, {0, 0, 10, 8}, {0, 0, 10, 8}, 0, 0, 10);
  bar.Advance();
  EXPECT_FALSE(bar.full);
  EXPECT_EQ(bar.fill.right, 0);
}

}  // namespace
