// What the school specialities window draws: names, values right-aligned on their column's edge
// with their minus signs, a raised value in red, the points, and the buttons a state hides still
// drawn as their inactive part.
#include <gtest/gtest.h>

#include <string>

#include "features/society/schools/my_faction_feature.h"
#include "gfx/back_surface.h"
#include "tests/support/bytes.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kFeatureBody = 0x4208, kActiveStep = 0x07E0, kInactiveStep = 0x8410;
constexpr uint16_t kNameBlue = 0x001F, kValueInk = 0x0841, kRaisedRed = 0xF800;

class MyFactionFeatureDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    // Each step picture: normal, pressed and inactive parts of 15 pixels side by side.
    OpenPictures({{"amuse21", 353, 217, kFeatureBody},
                  {"new005", 45, 15, kActiveStep, {}, 30, kInactiveStep},
                  {"new006", 45, 15, kActiveStep, {}, 30, kInactiveStep}});
  }
  void Show() {
    Handler().Tick();
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
};

TEST_F(MyFactionFeatureDrawingTest, ValuesEndOnTheirColumnsEdgeAndHiddenButtonsStayDrawn) {
  TVorn_MyFactionFeature& w = MyFactionFeature.Create();
  Handler().AddForm(&w);
  // One point; 毒 -30, 医 0, 枪 -5.
  Bytes payload;
  payload.U8(1).U16(uint16_t(-30)).U16(0);
  for (int i = 0; i < 7; ++i) payload.U16(0);
  payload.U16(uint16_t(-5));
  w.Fill(0, payload.str());
  w.AddPoint(2);
  Show();
  const int32_t x = w.Left, y = w.Top;
  EXPECT_TRUE(ShowsText("毒", kNameBlue, x + 28, y + 30));
  EXPECT_TRUE(ShowsText("暗器", kNameBlue, x + 173, y + 111));
  EXPECT_TRUE(ShowsText("点数", kNameBlue, x + 28, y + 172));
  EXPECT_TRUE(ShowsText("-30", kValueInk, x + 110 - 24, y + 30));
  EXPECT_TRUE(ShowsText("1", kRaisedRed, x + 110 - 8, y + 57));
  EXPECT_TRUE(ShowsText("-5", kValueInk, x + 255 - 16, y + 138));
  EXPECT_TRUE(ShowsText("0", kValueInk, x + 110 - 8, y + 172)) << "no point left";
  // No point left: every raise button inactive; 医's lower button active, the others inactive.
  EXPECT_EQ(Pixel(x + 128 + 7, y + 30 + 7), kInactiveStep);
  EXPECT_EQ(Pixel(x + 273 + 7, y + 138 + 7), kInactiveStep);
  EXPECT_EQ(Pixel(x + 148 + 7, y + 57 + 7), kActiveStep);
  EXPECT_EQ(Pixel(x + 148 + 7, y + 30 + 7), kInactiveStep);
  EXPECT_EQ(Pixel(x + 293 + 7, y + 138 + 7), kInactiveStep);
  w.CloseWindow();
}

}  // namespace
