// The ferry bar as drawn: its body, and the yellow tooltips of its fixed gauges and of its
// picture buttons where the mouse rests.
#include <gtest/gtest.h>

#include <cstdint>

#include "features/sea/panel/boat_menu_temp.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kFerryBody = 0x0010, kFerryTipInk = 0x0841, kFerryTipBox = 0xFFE0;

// The picture is opened before the bar is created. In the tests 442 is the bar's top on the
// screen, and the numbers added to it are offsets within the bar.
class BoatMenuTempDrawTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"seaf37", 800, 158, kFerryBody}});
    CreateBoatMenuTemp();
  }
};

// A tip stands at a place fixed by its gauge or button, not at the mouse: the button at 137, 78
// shows its tip at 138, 80 wherever the mouse rests on it.
TEST_F(BoatMenuTempDrawTest, TheGaugesAndButtonsNameThemselvesUnderTheMouse) {
  struct Case {
    int32_t mouseX, mouseY;
    const char* tip;
    int32_t x, y;
  };
  const Case cases[] = {
      {600, 585, "动力值 3000/3000", 572, 561},
      {750, 590, "耐久度 25000/25000", 647, 561},
      {137 + 5, 442 + 78 + 5, "肉搏", 138, 442 + 80},
      {177 + 5, 442 + 78 + 5, "起锚", 178, 442 + 80},
      {217 + 5, 442 + 78 + 5, "扬帆", 218, 442 + 80},
      {539 + 5, 442 + 78 + 5, "援助", 540, 442 + 80},
      {619 + 30, 442 + 78 + 30, "用水手划", 620, 442 + 80},
      {212 + 3, 442 + 36 + 3, "登岸", 212, 442 + 62},
  };
  for (const Case& c : cases) {
    // The mouse moves before the drawing, because Draw picks the tip from where the mouse is.
    MoveMouse(c.mouseX, c.mouseY);
    BoatMenuTemp->Draw(Handler());
    EXPECT_EQ(Pixel(1, 442 + 100), kFerryBody) << c.tip;
    EXPECT_TRUE(ShowsText(c.tip, kFerryTipInk, c.x, c.y)) << c.tip;
    EXPECT_EQ(Pixel(c.x, c.y), kFerryTipBox) << c.tip;
  }
  // Redrawing with the mouse elsewhere must leave the first gauge's tip corner without the box
  // colour.
  MoveMouse(400, 300);
  BoatMenuTemp->Draw(Handler());
  EXPECT_NE(Pixel(572, 561), kFerryTipBox) << "no tip away from them";
}

}  // namespace
