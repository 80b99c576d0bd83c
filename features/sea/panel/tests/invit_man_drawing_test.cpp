// The invitation window as drawn: its body and title, the numbered places of the ship type, the
// pick line (the lone line of a type-8 ship) and the accepted names, lit while hovered.
#include <gtest/gtest.h>

#include <cstdint>

#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/invit_man.h"
#include "features/sea/sea_answers.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kInviteBody = 0x0010, kInviteWhite = 0xFFFF, kInviteLit = 0xFFE0;
constexpr int32_t kInviteLeft = 380, kInviteTop = 114;

class InvitManDrawTest : public KitDrawTest {
 protected:
  // The panel must exist before Open, which writes the ship type into it.
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"ash001", 270, 350, kInviteBody}});
    InstallSeaAnswers();
    CtrlBoat.Create();
  }
  // Sets the type before opening, because the window takes its number of places from the panel's
  // ship.
  TVorn_InvitManGetOnShip& Open(uint8_t shipType) {
    CtrlBoat->ShipType = shipType;
    OpenInvitManGetOnShip();
    return *InvitManGetOnShip;
  }
};

// The places stand 25 pixels apart from y 80, so three of them fall at 80, 105 and 130, and a
// fourth would be at 155. The mouse rests first on the pick line and then on the name, and only
// the hovered text is lit.
TEST_F(InvitManDrawTest, AThreePlaceShipListsItsPlacesThePickLineAndTheNames) {
  TVorn_InvitManGetOnShip& window = Open(3);
  window.AddName("张三");
  MoveMouse(kInviteLeft + 30, kInviteTop + 60);
  window.Draw(Handler());
  EXPECT_EQ(Pixel(kInviteLeft + 1, kInviteTop + 1), kInviteBody);
  EXPECT_TRUE(ShowsText("点选玩家", kInviteLit, kInviteLeft + 25, kInviteTop + 55)) << "lit under the mouse";
  for (int32_t k = 1; k <= 3; ++k) {
    EXPECT_TRUE(ShowsText(std::to_string(k) + ".", kInviteWhite, kInviteLeft + 25, kInviteTop + 80 + 25 * (k - 1)))
        << k;
  }
  EXPECT_FALSE(ShowsText("4.", kInviteWhite, kInviteLeft + 25, kInviteTop + 155));
  EXPECT_TRUE(ShowsText("张三", kInviteWhite, kInviteLeft + 45, kInviteTop + 80));
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &window);
  MoveMouse(kInviteLeft + 50, kInviteTop + 85);
  window.Draw(Handler());
  EXPECT_TRUE(ShowsText("张三", kInviteLit, kInviteLeft + 45, kInviteTop + 80)) << "lit while hovered";
  EXPECT_TRUE(ShowsText("点选玩家", kInviteWhite, kInviteLeft + 25, kInviteTop + 55));
}

// The mouse rests where the pick line of another ship would light up, yet this line stays white
// because there is nothing to pick.
TEST_F(InvitManDrawTest, ATypeEightShipShowsTheLoneLineAndNoPlaces) {
  TVorn_InvitManGetOnShip& window = Open(8);
  MoveMouse(kInviteLeft + 30, kInviteTop + 60);
  window.Draw(Handler());
  EXPECT_TRUE(ShowsText("请独自前往战场", kInviteWhite, kInviteLeft + 25, kInviteTop + 55)) << "never lit";
  EXPECT_FALSE(ShowsText("1.", kInviteWhite, kInviteLeft + 25, kInviteTop + 80));
}

TEST_F(InvitManDrawTest, WhilePickingTheHiddenWindowNeitherDrawsNorCoversTheMap) {
  TVorn_InvitManGetOnShip& window = Open(3);
  // A press on the pick line starts the pick, which hides the window without freeing it.
  window.MouseDown({}, kInviteLeft + 30, kInviteTop + 60);
  ASSERT_FALSE(window.Visible);
  // Forgets any earlier hover, so that only the following draw could make the window the widget
  // under the mouse.
  MenuHandler->ClearMouseOver();
  MoveMouse(kInviteLeft + 100, kInviteTop + 100);
  // Draw is called directly on the hidden window, so the window itself has to refrain from
  // painting and from claiming the mouse.
  window.Draw(Handler());
  EXPECT_NE(Pixel(kInviteLeft + 1, kInviteTop + 1), kInviteBody);
  EXPECT_EQ(MenuHandler->MouseOverWidget(), nullptr) << "the man under the mouse stays pickable";
}

}  // namespace
