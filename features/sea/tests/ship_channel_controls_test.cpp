// The ship screens' channel button and pop-up: the stepping range, the control bar's mirror and
// the rows the pop-up picks in either mode.
#include "features/sea/ship_channel_controls.h"

#include <gtest/gtest.h>

#include "features/sea/sea_answers.h"
#include "features/sea/tests/yard_strip_fixture.h"
#include "net/commute.h"
#include "ui/ports/sea_port.h"
#include "windows/chat/control_form.h"
#include "windows/chat/talker_windows.h"

namespace {

using ShipChannelTest = YardStripTest;

// Without the extra channel the range is 0 to 6, so the seventh press wraps to 0, as 7 % 7 does.
// Channel and caption of the control bar have to match after each single press, not just at the
// end.
TEST_F(ShipChannelTest, SevenPressesComeBackToTheFirstChannelAndTheBarFollows) {
  TVorn_DlgButton& button = *Strip().ChannelDropDown;
  button.ShowChannel(0);
  for (int32_t press = 1; press <= 7; ++press) {
    button.MouseDown(0, 0, 0);
    EXPECT_EQ(button.Channel, press % 7) << press;
    EXPECT_EQ(ControlForm->ChannelButton->Channel, button.Channel) << press;
    EXPECT_EQ(ControlForm->ChannelButton->Caption, button.Caption) << press;
  }
  // A press hands the focus to the chat line, so typing can go on at once.
  EXPECT_EQ(MenuHandler->Focus, Strip().ChatLine);
}

// The flag moves the last channel from 6 to 7. A channel beyond the range, such as 8, also goes
// back to 0.
TEST_F(ShipChannelTest, TheExtraChannelFlagAddsChannelSeven) {
  EXPECT_EQ(NextShipChannel(6, false), 0);
  EXPECT_EQ(NextShipChannel(6, true), 7);
  EXPECT_EQ(NextShipChannel(7, true), 0);
  EXPECT_EQ(NextShipChannel(8, false), 0);
}

// A press must not bring back arrows that the ship's type hides. The type-2 half comes first to
// show that the lower arrows do appear otherwise.
TEST_F(ShipChannelTest, ATypeOneShipKeepsTheLowerArrowsHiddenAfterAPress) {
  Strip().SetVisible(true);
  Strip().ChannelDropDown->MouseDown(0, 0, 0);
  EXPECT_TRUE(Strip().LowerRight->Visible) << "a type-2 ship shows them";
  MarkShip(1);
  Strip().SetVisible(true);
  Strip().ChannelDropDown->MouseDown(0, 0, 0);
  EXPECT_FALSE(Strip().LowerLeft->Visible);
  EXPECT_FALSE(Strip().LowerRight->Visible);
  EXPECT_TRUE(Strip().UpperLeft->Visible);
}

TEST_F(ShipChannelTest, ThePopUpPicksTheRowUnderThePointerInEitherMode) {
  TVorn_ChannelPop& pop = *Strip().ChannelPop;
  EXPECT_EQ(pop.Left, 152);
  EXPECT_EQ(pop.Top, 322);
  // Rows begin 14 below the pop-up's top and are 18 high: an offset of 14 + 54 + 2 = 70 lies in
  // row 3.
  MoveMouse(152 + 20, 322 + 14 + 18 * 3 + 2);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(Strip().ChannelDropDown->Channel, 3);
  Commute->useSecondary = true;
  // In the secondary mode the rows begin at 114, so the offset 152 is row 2.
  MoveMouse(152 + 20, 322 + 114 + 18 * 2 + 2);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(Strip().ChannelDropDown->Channel, 2);
  // The height would fit row 0, but 80 is past the rows' right edge, so the channel keeps its 2.
  MoveMouse(152 + 80, 322 + 114 + 2);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(Strip().ChannelDropDown->Channel, 2) << "right of the rows";
  EXPECT_EQ(TVorn_ChannelPop(ChannelPopOwner::kFerryBar).Top, 406);
}

TEST_F(ShipChannelTest, TheHoldTakesTheBarsChannelsButTheEighth) {
  InstallSeaAnswers();
  // A refused channel returns false, which tells the caller that the ship screen did not take it.
  EXPECT_FALSE(Reach<SeaPort>().SelectShipChannel(8, false));
  EXPECT_TRUE(Reach<SeaPort>().SelectShipChannel(5, true));
  EXPECT_EQ(Strip().ChannelDropDown->Channel, 5);
  EXPECT_TRUE(Reach<SeaPort>().SelectShipChannel(1, false));
  EXPECT_EQ(MenuHandler->Focus, SelectTalkerForm->NameField) << "the whisper form asks a name";
  // The name is looked up among the known players, and their id, 42, becomes the talk partner.
  kit->players = {{42, "Lin", ""}};
  EXPECT_TRUE(Reach<SeaPort>().ShipHoldTakesName("Lin"));
  EXPECT_EQ(ControlForm->TalkPartner, 42);
  // Once the ship screen is closed, calls that succeeded a moment ago return false.
  BuildStock->Close();
  EXPECT_FALSE(Reach<SeaPort>().SelectShipChannel(5, true));
  EXPECT_FALSE(Reach<SeaPort>().ShipHoldTakesName("Lin"));
}

}  // namespace
