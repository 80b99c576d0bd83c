// The panel's keys, its chat line and channel choice, and what the ports read of it.
#include <gtest/gtest.h>

#include "features/sea/panel/panel_input.h"
#include "features/sea/panel/tests/panel_fixture.h"
#include "features/sea/ship_channel_controls.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "windows/chat/control_form.h"
#include "windows/chat/talker_windows.h"
#include "windows/tests/chat_fakes.h"

namespace {

using KeysTest = PanelTest;

// Builds a bare key-down event; the other fields of the input keep their defaults.
KitInput KeyPress(uint16_t key) {
  KitInput input;
  input.kind = InputKind::kKeyDown;
  input.key = key;
  return input;
}

// Headings form a ring from 1 to 16: A steps down and D steps up, so A at 1 gives 16 and D at 16
// gives 1. An accepted turn also sets HeadingPending.
TEST_F(KeysTest, AAndDTurnOnlyWhileThePanelHoldsTheFocus) {
  struct Case {
    uint8_t from;
    uint16_t key;
    uint8_t to;
  };
  for (const Case& c : {Case{5, 'A', 4}, Case{1, 'A', 16}, Case{16, 'D', 1}, Case{7, 'D', 8}}) {
    Panel().SelectedHeading = c.from;
    Panel().Focus();
    EXPECT_TRUE(ForwardToSailingPanel(KeyPress(c.key)));
    EXPECT_EQ(Panel().SelectedHeading, c.to) << char(c.key) << int(c.from);
    EXPECT_TRUE(Panel().HeadingPending);
  }
  // With the focus on the control bar's input line the same key is not taken and the heading stays
  // at 5, so typing a letter there cannot steer the ship.
  MenuHandler->SetFocus(ControlForm->Input);
  Panel().SelectedHeading = 5;
  EXPECT_FALSE(ForwardToSailingPanel(KeyPress('A')));
  EXPECT_EQ(Panel().SelectedHeading, 5);
}

// A key that does not turn the ship still counts as taken, since the panel answers it by handing
// the focus to its chat line.
TEST_F(KeysTest, OtherKeysMoveTheFocusToTheChatLine) {
  Panel().Focus();
  EXPECT_TRUE(ForwardToSailingPanel(KeyPress('Q')));
  EXPECT_EQ(MenuHandler->Focus, reinterpret_cast<Twb_GrBasic*>(Panel().ChatLine));
  Panel().SetVisible(false);
  EXPECT_FALSE(ForwardToSailingPanel(KeyPress('Q'))) << "a hidden panel takes no key";
}

TEST_F(KeysTest, FunctionKeysPressTheCommands) {
  // The captain becomes 7001 while the own role stays kOwnId, so the command behind the sixth
  // function key is refused with the notice for those who are not captain.
  Own(7001, 2, 3000, 3000);
  Key(platform::kVkF1 + 5);
  EXPECT_EQ(TakeNotices(), Strings{"你不是船长，无法使用"});
}

TEST_F(KeysTest, TheChannelListAndDropDownMirrorTheControlBar) {
  Panel().SelectChannel(3);
  EXPECT_EQ(Panel().ChannelDropDown->Channel, 3);
  EXPECT_EQ(ControlForm->ChannelButton->Channel, 3);
  EXPECT_EQ(Reach<SeaPort>().ShipChannel(), 3);
  // Starting from 0, seven presses run through 1 to 6 and back to 0, which is press % 7. The
  // control bar's button must follow at each step.
  Panel().ChannelDropDown->ShowChannel(0);
  for (int32_t press = 1; press <= 7; ++press) {
    Panel().ChannelDropDown->MouseDown(0, 0, 0);
    EXPECT_EQ(Panel().ChannelDropDown->Channel, press % 7) << press;
    EXPECT_EQ(ControlForm->ChannelButton->Channel, press % 7) << press;
  }
  Panel().SelectChannel(1);
  EXPECT_EQ(MenuHandler->Focus, SelectTalkerForm->NameField) << "the whisper form asks a name";
  // The rows are 18 pixels high and start 14 below y 406, so this point lies 2 pixels into the row
  // with index 4. The press itself passes zeros, so the row comes from the mouse position.
  MoveMouse(140 + 20, 406 + 14 + 18 * 4 + 2);
  Panel().ChannelPop->MouseDown(0, 0, 0);
  EXPECT_EQ(Panel().ChannelDropDown->Channel, 4) << "a row of the pop-up";
}

// A target found by id becomes the talk partner and switches the drop-down to channel 1. A name
// nobody in the game bears still returns true, but leaves a notice. Only the hidden panel returns
// false.
TEST_F(KeysTest, TalkTargetsByIdAndByName) {
  kit->players = {{42, "Lin", ""}};
  EXPECT_TRUE(Reach<SeaPort>().SailingPanelTakesTarget(42));
  EXPECT_EQ(ControlForm->TalkPartner, 42);
  EXPECT_EQ(Panel().ChannelDropDown->Channel, 1);
  EXPECT_TRUE(Reach<SeaPort>().SailingPanelTakesName("Wu"));
  EXPECT_EQ(TakeNotices(), Strings{"Wu 不在游戏中"});
  Panel().SetVisible(false);
  EXPECT_FALSE(Reach<SeaPort>().SailingPanelTakesTarget(42));
}

TEST_F(KeysTest, TheChatLineSendsThroughTheControlBar) {
  // Puts the clock 5000 ms past the control bar's last send, so that the line does not follow too
  // closely on an earlier one.
  wb_NowTime = ControlForm->LastSendTime + 5000;
  Panel().ChatLine->SetText("hello");
  Panel().SendChatLine();
  ASSERT_EQ(chat->sent.size(), 1u);
  EXPECT_NE(chat->sent[0].find("hello"), std::string::npos);
  EXPECT_TRUE(Panel().ChatLine->RawText.empty());
}

TEST_F(KeysTest, WhatOthersReadOfThePanel) {
  EXPECT_FALSE(Reach<SeaPort>().OwnManAtPost());
  Panel().HoldsRepair = true;
  EXPECT_TRUE(Reach<SeaPort>().OwnManAtPost());
  Panel().Supplies[2] = 9;
  Panel().PartRoom[9] = 300;
  // Supply kinds count from 1, so kind 3 reads Supplies[2], whereas PanelPartRoom below uses its
  // argument directly as the index.
  EXPECT_EQ(Reach<SeaPort>().PanelSupplyCount(3), 9);
  EXPECT_EQ(Reach<SeaPort>().PanelSupplyCount(9), 0);
  EXPECT_EQ(Reach<SeaPort>().PanelPartRoom(9), 300);
  EXPECT_EQ(Reach<SeaPort>().PanelShipKind(), 2);
  Panel().UnderWay = false;
  Reach<SeaPort>().MarkSailButtonSailing();
  EXPECT_TRUE(Panel().UnderWay);
  EXPECT_EQ(Panel().Commands[1]->Hint, "停泊");
  // The panel and the control bar trade places: true hides the panel and shows the bar, false
  // reverses it.
  Reach<SeaPort>().SwapShipControlForBattle(true);
  EXPECT_FALSE(Panel().Visible);
  EXPECT_TRUE(ControlForm->Visible);
  Reach<SeaPort>().SwapShipControlForBattle(false);
  EXPECT_TRUE(Panel().Visible);
  EXPECT_FALSE(ControlForm->Visible);
}

}  // namespace
