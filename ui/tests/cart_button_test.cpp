// The ride button: presses within the pressed frame's time are ignored, the caption shows below
// the button only while the mouse is inside its rectangle, and the hint is a yellow box.
#include "ui/cart_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

class CartButtonTest : public KitDrawTest {
 protected:
  static constexpr uint16_t kResting = 0x001F, kPressed = 0xF800;
  static constexpr int32_t kLeft = 345, kTop = 20, kSize = 36;

  void SetUp() override {
    KitDrawTest::SetUp();
    // Two 36 x 36 frames; the resting frame's top-left corner is transparent.
    OpenPictures({{"ctg", 2 * kSize, kSize, kResting, Rect{0, 0, 10, 10}, kSize, kPressed}});
    button_.SetBounds(kLeft, kTop, kSize, kSize);
    button_.Picture = CachePicDB->FindPicture("ctg");
    button_.Visible = true;
    button_.SetHint("Off");
    button_.SetShowHint(true);
    button_.OnClick = [this] { log_.push_back("click"); };
    button_.OnClickId = [this](int32_t id) { log_.push_back("id " + std::to_string(id)); };
    Handler().AddForm(&button_);
  }
  void TearDown() override {
    Handler().RemoveForm(&button_);
    KitDrawTest::TearDown();
  }
  // The screen with the resting frame (its corner showing the black below) and, when asked,
  // the caption 30 pixels below its centred place.
  std::unique_ptr<platform::Surface> Expected(const std::string& caption) {
    auto expected = Blank(0);
    expected->Fill(Rect{kLeft, kTop, kLeft + kSize, kTop + kSize}, kResting);
    expected->Fill(Rect{kLeft, kTop, kLeft + 10, kTop + 10}, 0);
    if (!caption.empty()) {
      const int32_t x = kLeft + (kSize - int32_t(caption.size()) * 8) / 2;
      const int32_t y = kTop + (kSize - 15) / 2 + 30;
      TextRenderer->DrawText(x, y, 1, 0xFFE0, 0x0841, 100, 16, caption, *expected, 1);
    }
    return expected;
  }
  void FrameWithMouseAt(int32_t x, int32_t y) {
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    MoveMouse(x, y);
    Frame();
  }

  TVorn_CartButton button_;
  std::vector<std::string> log_;
};

TEST_F(CartButtonTest, ASecondPressWhileThePressedFrameShowsFiresNothing) {
  button_.Id = 1;
  MainLoopClock = 20000;
  button_.MouseDown(0, 0, 0);
  MainLoopClock = 20250;
  Frame();
  EXPECT_EQ(Pixel(kLeft + 20, kTop + 20), kPressed);
  button_.MouseDown(0, 0, 0);
  EXPECT_EQ(log_, (std::vector<std::string>{"click", "id 1"}));
  MainLoopClock = 20251;
  Frame();
  EXPECT_EQ(Pixel(kLeft + 20, kTop + 20), kResting);
  button_.MouseDown(0, 0, 0);
  EXPECT_EQ(log_.size(), 4u);
  button_.Enabled = false;
  MainLoopClock = 21000;
  Frame();
  button_.MouseDown(0, 0, 0);
  EXPECT_EQ(log_.size(), 4u);
}

TEST_F(CartButtonTest, TheCaptionShowsOnlyWithTheMouseInsideTheRectangle) {
  button_.SetCaption("Go");
  struct Case {
    int32_t x, y;
    bool caption, over;
  } const cases[] = {
      {kLeft - 1, kTop + 20, false, false},      // left of the button
      {kLeft + 20, kTop + kSize, false, false},  // just below it
      {kLeft + 2, kTop + 2, true, false},        // its transparent corner
      {kLeft + 20, kTop + 20, true, true},       // its opaque part
      {kLeft + kSize - 1, kTop + kSize - 1, true, true},
  };
  for (const Case& c : cases) {
    FrameWithMouseAt(c.x, c.y);
    EXPECT_EQ(DifferingPixels(*Expected(c.caption ? "Go" : "")), 0) << c.x << "," << c.y;
    EXPECT_EQ(Handler().MouseOverWidget() == &button_, c.over) << c.x << "," << c.y;
  }
}

TEST_F(CartButtonTest, WithoutACaptionNothingShowsBelow) {
  FrameWithMouseAt(kLeft + 20, kTop + 20);
  EXPECT_EQ(DifferingPixels(*Expected("")), 0);
}

TEST_F(CartButtonTest, TheHintIsAYellowBoxEightPixelsABytePlusFourWideAndNineteenHigh) {
  MainLoopClock = 3000;
  MoveMouse(kLeft + 20, kTop + 20);
  Frame();
  MainLoopClock = 3401;
  BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
  Frame();
  auto expected = Expected("");
  const int32_t width = 3 * 8 + 4;
  expected->Fill(Rect{kLeft, kTop, kLeft + width, kTop + 19}, 0xFFE0);
  TextRenderer->DrawText(kLeft + 2, kTop + 2, 0, 0x0841, 0, width, 19, "Off", *expected, 1);
  EXPECT_EQ(DifferingPixels(*expected), 0);
  EXPECT_EQ(Pixel(kLeft + width - 1, kTop + 18), 0xFFE0);
  EXPECT_EQ(Pixel(kLeft + width, kTop + 18), kResting);
}

}  // namespace
