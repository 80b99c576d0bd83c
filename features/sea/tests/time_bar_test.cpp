// The progress bar's fill grows with the main loop's clock from its start until it is full.
#include "features/sea/time_bar.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/cache_pic_db.h"
#include "ui/tests/kit_fixture.h"

namespace {

class TimeBarTest : public ::testing::Test {
 protected:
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
  bar.Start(3, {0, 0, 10, 8}, {0, 0, 10, 8}, 0, 0, 10);
  bar.Advance();
  EXPECT_FALSE(bar.full);
  EXPECT_EQ(bar.fill.right, 0);
}

// The bar grows from the left of its fill picture: kind 3 inside its frame picture, kind 4 alone
// near the bottom of the panel.
class TimeBarDrawTest : public KitDrawTest {
 protected:
  static constexpr uint16_t kFill = 0x07E0, kFrame = 0x001F, kSeaFill = 0xF800;
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures(
        {{"tbr001", 120, 8, kFill}, {"tbr002", 140, 16, kFrame}, {"seaf45", 120, 8, kSeaFill}});
    wb_NowTime = 50000;
  }
  void TearDown() override {
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
};

TEST_F(TimeBarDrawTest, AFramedBarShowsTheFilledPartInsideItsFrame) {
  TVorn_TimeBar bar;
  bar.Start(3, {0, 0, 120, 8}, {90, 190, 230, 206}, 0, 0, 120);
  wb_NowTime += 60000;
  bar.Draw();
  EXPECT_EQ(bar.fill.right, 60) << "Draw advances first";
  EXPECT_EQ(Pixel(90, 190), kFrame);
  EXPECT_EQ(Pixel(95, 193), kFrame) << "the fill starts 6 right of the frame";
  EXPECT_EQ(Pixel(96, 192), kFrame) << "and 3 below it";
  EXPECT_EQ(Pixel(96, 193), kFill);
  EXPECT_EQ(Pixel(155, 200), kFill);
  EXPECT_EQ(Pixel(156, 193), kFrame) << "only the filled part";
  EXPECT_EQ(Pixel(96, 201), kFrame);
}

TEST_F(TimeBarDrawTest, ASailingBarShowsOnlyItsFill442BelowItsFrame) {
  TVorn_TimeBar bar;
  bar.Start(4, {0, 0, 120, 8}, {10, 20, 130, 28}, 0, 0, 120);
  wb_NowTime += 30000;
  bar.Draw();
  EXPECT_EQ(Pixel(10, 462), kSeaFill);
  EXPECT_EQ(Pixel(39, 469), kSeaFill);
  EXPECT_EQ(Pixel(40, 462), 0);
  EXPECT_EQ(Pixel(10, 20), 0) << "no frame picture";
}

}  // namespace
