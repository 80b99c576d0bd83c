// The chart side of the character sheets as drawn: the body, the figure's portrait, the chart of
// the role's state and the marker's frame centred on its point of the chart.
#include "windows/skills/sheet_chart.h"

#include <gtest/gtest.h>

#include "base/now_time.h"
#include "ui/tests/kit_fixture.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kSheetBody = 0x1111, kPoisonChart = 0x2222, kInjuryChart = 0x3333, kWellChart = 0x4444;
constexpr uint16_t kPoisonMarker = 0x5555, kFigurePortrait = 0x6666;
constexpr int32_t kSheetLeft = 150, kSheetTop = 30, kChartX = 236, kChartY = 269;

class SheetChartDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"inf007", 523, 458, kSheetBody},
                  {"inf001", 90, 100, kPoisonChart},
                  {"inf002", 90, 100, kInjuryChart},
                  {"inf003", 90, 100, kWellChart},
                  {"inf004", 24, 12, kPoisonMarker},
                  {"hbd103", 64, 64, kFigurePortrait}});
    wb_NowTime = 5000;
    role_ = &wb_Role1.Create();
  }
  void TearDown() override {
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
  Twb_Role* role_ = nullptr;
};

TEST_F(SheetChartDrawTest, APoisonedRoleShowsThePoisonChartWithItsMarkerOnTheWalk) {
  role_->sex = 1;
  role_->roleKind = 3;
  role_->conditions[3] = 4;  // 麻痹
  role_->conditions[5] = 2;  // 中毒
  SheetChart chart;
  chart.Paint(kSheetLeft, kSheetTop);
  EXPECT_EQ(Pixel(kSheetLeft + 10, kSheetTop + 10), kSheetBody);
  EXPECT_EQ(Pixel(kSheetLeft + 104, kSheetTop + 131), kFigurePortrait) << "figure 3 at (103, 130)";
  EXPECT_EQ(Pixel(kChartX + 1, kChartY + 1), kPoisonChart) << "not the injured chart";
  EXPECT_TRUE(chart.Covers(10, 10));
  // The marker's first frame is 12 x 12 around its point; the strip's second half stays off.
  int32_t marker = 0;
  for (int32_t y = kChartY; y < kChartY + 100; ++y)
    for (int32_t x = kChartX; x < kChartX + 90; ++x) marker += Pixel(x, y) == kPoisonMarker;
  EXPECT_EQ(marker, 12 * 12);
}

TEST_F(SheetChartDrawTest, AnotherSexDrawsNoPortrait) {
  role_->sex = 3;
  role_->roleKind = 3;
  SheetChart chart;
  chart.Paint(kSheetLeft, kSheetTop);
  EXPECT_EQ(Pixel(kSheetLeft + 104, kSheetTop + 131), kSheetBody);
  EXPECT_EQ(Pixel(kChartX + 1, kChartY + 1), kWellChart);
}

}  // namespace
