// What the special-skill point exchange shows: the sheet's background with the special skills,
// the role's points and those left read at every paint, the points left at x 360.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/exchange_point_form.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kSheetLeft = 150, kSheetTop = 30;
constexpr uint16_t kSheetBody = 0x2104, kCaption = 0xFFE0, kValue = 0xFFFF;

class ExchangePointDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"inf007", 523, 458, kSheetBody}});
    role_ = &wb_Role1.Create();
    role_->uniquePoints = {0, 5, 0, 0, 0, 80};
    role_->uniquePointsLeft = 22;
    OpenPointExchange();
  }
  // Every pixel of the text, drawn at (x, y) of the window as the window draws it, is on the
  // screen.
  bool Shows(const std::string& text, uint16_t colour, int32_t x, int32_t y,
             uint8_t style = 0) const {
    return ShowsText(text, colour, kSheetLeft + x, kSheetTop + y, style, 300);
  }

  Twb_Role* role_ = nullptr;
};

TEST_F(ExchangePointDrawingTest, TheSpecialSkillsAndThePointsLeftFromTheRoleAtEachPaint) {
  Frame();
  EXPECT_EQ(Pixel(kSheetLeft + 5, kSheetTop + 5), kSheetBody);
  EXPECT_TRUE(Shows("绝技", kCaption, 220, 140, 1));
  EXPECT_TRUE(Shows("抗流血", kCaption, 230, 165));
  EXPECT_TRUE(Shows("5", kValue, 360, 165));
  EXPECT_TRUE(Shows("抗一般毒", kCaption, 230, 245));
  EXPECT_TRUE(Shows("80", kValue, 360, 245));
  EXPECT_TRUE(Shows("-------------------", kCaption, 230, 305));
  EXPECT_TRUE(Shows("剩余点数", kCaption, 230, 320));
  EXPECT_TRUE(Shows("22", kValue, 360, 320));
  EXPECT_FALSE(Shows("22", kValue, 356, 320)) << "not at the sheet's place";
  EXPECT_TRUE(Shows("/210", kCaption, 380, 320));

  // The server's answers show at the next paint.
  role_->uniquePoints[1] = 6;
  role_->uniquePointsLeft = 21;
  role_->thirdRebirthDone = 1;
  BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
  Frame();
  EXPECT_TRUE(Shows("6", kValue, 360, 165));
  EXPECT_TRUE(Shows("21", kValue, 360, 320));
  EXPECT_TRUE(Shows("/250", kCaption, 380, 320));
}

}  // namespace
