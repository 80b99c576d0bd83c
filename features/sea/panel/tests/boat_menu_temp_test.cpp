// The ferry bar: it takes the control bar's place while a ferry is ridden, steps and picks the
// chat channel with the control bar's button following, drives the bar's chat line, opens the
// crew-post pop-up with the sea zone's name after the mouse rests on the position mark, and its
// picture buttons send nothing.
#include "features/sea/panel/boat_menu_temp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/sea/panel/worker_pop.h"
#include "features/sea/sea_answers.h"
#include "platform/keys.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/add_button.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "windows/chat/talker_windows.h"
#include "windows/tests/chat_fixture.h"

namespace {

// Reports an existing scene on map 9804; with it the position mark's test expects the fourth sea
// zone.
class FerryScene : public ScenePort {
 public:
  KitScene Scene() const override {
    KitScene scene;
    scene.exists = true;
    scene.map = 9804;
    return scene;
  }
};

class BoatMenuTempTest : public ChatTest {
 protected:
  void SetUp() override {
    ChatTest::SetUp();
    LayerAnswer<ScenePort>(std::make_unique<FerryScene>());
    InstallSeaAnswers();
    // Set before the bar is created, because the new bar copies the control bar's channel; the
    // first test looks for this 2.
    ControlForm->ChannelButton->ShowChannel(2);
    Reach<SeaPort>().CreateBoatMenuTemp();
  }
  TVorn_BoatMenuTemp& Bar() { return *BoatMenuTemp; }
  void Key(Twb_Editor& line, uint16_t key) { line.KeyDown(key, 0); }
};

// Creating the bar hides the control bar and takes the focus, and a second creation keeps the same
// object.
TEST_F(BoatMenuTempTest, BoardingHidesTheControlBarAndLeavingShowsItAgain) {
  ASSERT_TRUE(Reach<SeaPort>().BoatMenuTempExists());
  TVorn_BoatMenuTemp* bar = &Bar();
  EXPECT_FALSE(ControlForm->Visible);
  EXPECT_EQ(MenuHandler->Focus, bar);
  EXPECT_EQ(bar->ChannelDropDown->Channel, 2) << "the control bar's channel";
  EXPECT_EQ(bar->ChannelDropDown->Caption, ControlForm->ChannelButton->Caption);
  EXPECT_EQ(bar->WorkerPop->Mode, kWorkerPopAnchoring);
  Reach<SeaPort>().CreateBoatMenuTemp();
  EXPECT_EQ(BoatMenuTemp.get(), bar) << "one bar";
  Reach<SeaPort>().CloseBoatMenuTemp();
  EXPECT_FALSE(Reach<SeaPort>().BoatMenuTempExists());
  EXPECT_TRUE(ControlForm->Visible);
  // The port already denies the bar before this tick, while the global itself is checked after it.
  MenuHandler->Tick();
  EXPECT_FALSE(BoatMenuTemp);
}

// Presses step upwards from channel 0 and wrap back to it after 6, or after 7 when the role
// carries the extra flag. The control bar's button must show the same channel and caption after
// each press.
TEST_F(BoatMenuTempTest, ChannelPressesRunThroughTheChannelsTheExtraFlagAllows) {
  struct Case {
    bool extra;
    std::vector<int32_t> channels;
  };
  const Case cases[] = {{false, {1, 2, 3, 4, 5, 6, 0, 1}}, {true, {1, 2, 3, 4, 5, 6, 7, 0}}};
  for (const Case& c : cases) {
    chat->role.privileged = c.extra;
    TVorn_TempDlgButton& button = *Bar().ChannelDropDown;
    button.ShowChannel(0);
    for (int32_t expected : c.channels) {
      button.MouseDown(0, 0, 0);
      EXPECT_EQ(button.Channel, expected) << c.extra;
      EXPECT_EQ(ControlForm->ChannelButton->Channel, expected) << c.extra;
      EXPECT_EQ(ControlForm->ChannelButton->Caption, button.Caption) << c.extra;
    }
    // The first case ends on channel 1, and still the chat line holds the focus: stepping there
    // does not ask for a name, as SelectChannel(1) does.
    EXPECT_EQ(MenuHandler->Focus, Bar().ChatLine);
  }
}

TEST_F(BoatMenuTempTest, TheChannelPopUpPicksTheBarsChannel) {
  TVorn_ChannelPop& pop = *Bar().ChannelPop;
  EXPECT_EQ(pop.Owner, ChannelPopOwner::kFerryBar);
  // Entries are 18 pixels high and start 14 below the top, so this point lies 2 pixels inside
  // entry 4. MouseDown gets zeros, so the pick must come from the mouse position set here.
  MoveMouse(pop.Left + 20, pop.Top + 14 + 18 * 4 + 2);
  pop.MouseDown(0, 0, 0);
  EXPECT_EQ(Bar().ChannelDropDown->Channel, 4);
  EXPECT_EQ(ControlForm->ChannelButton->Channel, 4);
  EXPECT_EQ(MenuHandler->Focus, Bar().ChatLine);
  Bar().SelectChannel(1);
  EXPECT_EQ(MenuHandler->Focus, SelectTalkerForm->NameField) << "whisper asks a name";
  // A channel outside the list is ignored and the earlier choice stays.
  Bar().SelectChannel(9);
  EXPECT_EQ(Bar().ChannelDropDown->Channel, 1) << "no channel 9";
}

TEST_F(BoatMenuTempTest, TheChatLineSendsThroughTheControlBarAndWalksItsHistory) {
  Twb_Editor& line = *Bar().ChatLine;
  Bar().SelectChannel(0);
  // Moves the clock one millisecond past the gap required between two chat lines, so that the send
  // is not held back.
  wb_NowTime = ControlForm->LastSendTime + Twb_ControlForm::kChatGapMs + 1;
  line.SetText("hello");
  Key(line, platform::kVkReturn);
  EXPECT_FALSE(chat->sent.empty());
  EXPECT_TRUE(line.RawText.empty()) << "the bar took the line";
  // The sent line comes back from the control bar's history, and the ferry bar's line mirrors the
  // control bar's input after each step.
  Key(line, platform::kVkUp);
  EXPECT_EQ(line.RawText, ControlForm->Input->RawText);
  EXPECT_EQ(line.RawText, "hello");
  Key(line, platform::kVkDown);
  EXPECT_EQ(line.RawText, ControlForm->Input->RawText);
}

// The mark takes x 502 to 519, and y 477 and 494 both lie on it. The rest is timed from the first
// touch at 1000, and 1401 is the first moment more than 400 ms later.
TEST_F(BoatMenuTempTest, RestingOnThePositionMarkOpensTheZonePopUp) {
  TVorn_BoatMenuTemp& bar = Bar();
  TVorn_WorkerPop& pop = *bar.WorkerPop;
  bar.HoverPositionMark(501, 480, 1000);
  EXPECT_FALSE(bar.Hovered) << "left of the mark";
  bar.HoverPositionMark(502, 477, 1000);
  EXPECT_TRUE(bar.Hovered);
  bar.HoverPositionMark(519, 494, 1400);
  EXPECT_FALSE(pop.IsOpen()) << "400 ms are not more than 400";
  bar.HoverPositionMark(519, 494, 1401);
  ASSERT_TRUE(pop.IsOpen());
  EXPECT_EQ(bar.ZoneText, "第四海域");
  EXPECT_EQ(pop.FerryText, "第四海域");
  // Emptying the popup slot closes the pop-up, so the next checks start from a closed one.
  MenuHandler->SetPopup(nullptr);
  bar.HoverPositionMark(520, 490, 9000);
  EXPECT_FALSE(pop.IsOpen()) << "right of the mark";
  // The clock still reads 9000, as it did off the mark, so no new rest is needed once the first
  // has been completed.
  bar.HoverPositionMark(510, 490, 9000);
  EXPECT_TRUE(pop.IsOpen()) << "once rested, a touch opens it at once";
}

TEST_F(BoatMenuTempTest, ThePictureButtonsShowTheirPressAndSendNothing) {
  // Drops whatever the setup queued, so that the final check sees nothing but the presses.
  TakeQueuedRequests();
  for (Twb_AddButton* button : Bar().Buttons) {
    button->MouseDown(0, 0, 0);
    EXPECT_NE(button->State, 0);
  }
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(chat->sent.empty());
}

}  // namespace
