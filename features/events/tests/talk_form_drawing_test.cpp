// What the event dialogue window draws: its background, the speaker's name centred on its
// place, the own role's lines low and the NPC's high, and a question's numbered answers with the
// one under the mouse in red.
#include <gtest/gtest.h>

#include <string>

#include "features/events/talk_form.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

// These are 16-bit 5-6-5 colours. kBody only has to differ from the black that Show() fills in, so
// one pixel proves that the background picture was drawn.
constexpr uint16_t kBody = 0x2104, kWhite = 0xFFFF, kRed = 0xF800;

class TalkFormDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"tlk002", 591, 339, kBody}, {"arr202", 20, 72, 0x07E0}});
    wb_Role1.Create();
    ManManager.Create(1).AddOwnMan();
    player_.name = "Hero";
    // GetOwnMan() has a man to return only after AddOwnMan, and the name drawn beside the own
    // role's lines is read through this player.
    GetOwnMan()->player = &player_;
    window_ = &TalkForm.Create();
    Handler().AddForm(window_);
  }
  void Show() {
    // Showing is queued, so the tick must come before the frame or the window would not be visible
    // yet.
    Handler().Tick();
    // Wiping the surface removes the previous page's text, which the EXPECT_FALSE checks would
    // otherwise still find.
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
  // The text shows at (x, y) of the window.
  bool Shows(const std::string& text, uint16_t colour, int32_t x, int32_t y) const {
    return ShowsText(text, colour, window_->Left + x, window_->Top + y, 0, 200);
  }

  Twb_Player player_;
  Twb_TalkForm* window_ = nullptr;
};

TEST_F(TalkFormDrawingTest, ASpeechShowsTheOwnLineLowAndTheNpcsLineHigh) {
  window_->SetNpc(nullptr, false);
  window_->SetTitle("Wang Wu");
  window_->ShowSpeech({"I am here.", "Welcome, stranger."});
  Show();
  EXPECT_EQ(Pixel(window_->Left + 300, window_->Top + 20), kBody);
  EXPECT_TRUE(Shows("I am here.", kWhite, 205, 228));
  // The name starts left of x 102 by about 3.4 pixels a byte, cut to a whole number: 4 bytes give
  // 13, the 7 of "Wang Wu" 23 and the 9 of "Zhang San" 30.
  EXPECT_TRUE(Shows("Hero", kWhite, 102 - 13, 211)) << "the own role's line bears its name";
  EXPECT_FALSE(Shows("Welcome, stranger.", kWhite, 205, 48));
  window_->Next();
  Show();
  EXPECT_TRUE(Shows("Welcome, stranger.", kWhite, 205, 48));
  EXPECT_TRUE(Shows("Wang Wu", kWhite, 102 - 23, 211));
  EXPECT_FALSE(Shows("I am here.", kWhite, 205, 228));
}

TEST_F(TalkFormDrawingTest, AQuestionNumbersItsAnswersAndReddensTheOneUnderTheMouse) {
  window_->SetTitle("Zhang San");
  window_->SetText("Will you help?");
  window_->SetAnswers({"Gladly.", "Not today."});
  window_->ShowWithCallback(nullptr, false);
  // The first answer's single row covers top + 230 to 245 and the second starts at 247, so 250
  // falls on the second.
  MoveMouse(window_->Left + 300, window_->Top + 250);
  Show();
  EXPECT_TRUE(Shows("Will you help?", kWhite, 205, 48));
  EXPECT_TRUE(Shows("Zhang San", kWhite, 102 - 30, 211)) << "a question is the NPC's line";
  EXPECT_TRUE(Shows("1.", kWhite, 205, 230));
  EXPECT_TRUE(Shows("Gladly.", kWhite, 223, 230));
  EXPECT_TRUE(Shows("2.", kRed, 205, 247));
  EXPECT_TRUE(Shows("Not today.", kRed, 223, 247));
  EXPECT_EQ(Handler().MouseOverWidget(), window_);
}

}  // namespace
