// The hold strip: the arrows at the ends of their ranges, the finish request, the whisper target,
// the chat line through the control bar, the builders' bars and the part tooltips.
#include <gtest/gtest.h>

#include "base/now_time.h"
#include "features/sea/ship_channel_controls.h"
#include "features/sea/tests/yard_strip_fixture.h"
#include "features/sea/time_bar.h"
#include "features/sea/yard/build_stock_tips.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_buttons.h"
#include "windows/chat/control_form.h"

namespace {

using BuildStockTest = YardStripTest;

// The paging step alone runs from page 1 to page 6, so the cases sit on both ends and one page
// inside each. From 6 a step on stays at 6 and hides PageRight, while from 5 it reaches 6 and
// brings back PageLeft.
TEST_F(BuildStockTest, PagingHidesAnArrowAtEachEndOfTheSixFirstPages) {
  struct Case {
    int32_t first;
    bool next;
    int32_t after;
    // These are pointers to members of the strip, so one table can name either arrow. A null
    // pointer means that the case makes no check of that kind.
    Twb_Button* TVorn_BuildStock::*hidden;
    Twb_Button* TVorn_BuildStock::*shown;
  };
  const Case cases[] = {
      {6, true, 6, &TVorn_BuildStock::PageRight, nullptr},
      {5, true, 6, nullptr, &TVorn_BuildStock::PageLeft},
      {1, false, 1, &TVorn_BuildStock::PageLeft, nullptr},
      {2, false, 1, nullptr, &TVorn_BuildStock::PageRight},
  };
  for (const Case& c : cases) {
    Strip().SetVisible(true);
    // Only the arrow that the case expects to appear starts hidden. If both started visible, the
    // check for a shown arrow would pass even when paging never touched it.
    Strip().PageLeft->SetVisible(c.shown != &TVorn_BuildStock::PageLeft);
    Strip().PageRight->SetVisible(c.shown != &TVorn_BuildStock::PageRight);
    Yard().firstPage = c.first;
    c.next ? Strip().NextPage() : Strip().PrevPage();
    EXPECT_EQ(Yard().firstPage, c.after) << c.first;
    if (c.hidden) {
      EXPECT_FALSE((Strip().*c.hidden)->Visible) << c.first;
    }
    if (c.shown) {
      EXPECT_TRUE((Strip().*c.shown)->Visible) << c.first;
    }
  }
}

TEST_F(BuildStockTest, ThePlaceArrowsStopAtTheFirstAndLastFilledPlace) {
  // Page 2 gets three filled places, which makes 1 and 3 the ends that the steps below must stop
  // at.
  for (int32_t place = 1; place <= 3; ++place) Yard().hold[2][size_t(place)].partId = 11;
  Yard().firstPage = 2;
  Yard().selectedColumn = 1;
  Strip().SetVisible(true);
  Strip().NextPlace();
  Strip().NextPlace();
  EXPECT_EQ(Yard().selection[2], 3);
  EXPECT_EQ(Strip().ShownPlace, 3);
  // Arriving at the last filled place does not hide the arrow. It goes only when a further step
  // finds nowhere to go, as the next NextPlace shows.
  EXPECT_TRUE(Strip().PlaceDown->Visible);
  Strip().NextPlace();
  EXPECT_EQ(Yard().selection[2], 3);
  EXPECT_FALSE(Strip().PlaceDown->Visible);
  Strip().PrevPlace();
  Strip().PrevPlace();
  EXPECT_EQ(Strip().ShownPlace, 1);
  EXPECT_TRUE(Strip().PlaceUp->Visible);
  Strip().PrevPlace();
  EXPECT_EQ(Yard().selection[2], 1);
  EXPECT_FALSE(Strip().PlaceUp->Visible);
}

TEST_F(BuildStockTest, ATypeTwoShipsRowsDoNotScrollPastTheirShownSlots) {
  Strip().SetVisible(true);
  Strip().UpperOn();
  Strip().LowerOn();
  // With the ship as the fixture leaves it, both rows are already at their last position, so a
  // step on leaves 13 and 28 alone and hides the right arrows.
  EXPECT_EQ(Yard().firstUpper, 13);
  EXPECT_EQ(Yard().firstLower, 28);
  EXPECT_FALSE(Strip().UpperRight->Visible);
  EXPECT_FALSE(Strip().LowerRight->Visible);
  Strip().UpperBack();
  EXPECT_FALSE(Strip().UpperLeft->Visible);
  // The same two calls now each move a row by one, from 13 to 14 and from 28 to 29. The step on
  // also brings back UpperLeft, which UpperBack had hidden at the start of the row.
  MarkShip(6);
  Strip().UpperOn();
  Strip().LowerOn();
  EXPECT_EQ(Yard().firstUpper, 14) << "a type-6 ship has slot 19";
  EXPECT_EQ(Yard().firstLower, 29);
  EXPECT_TRUE(Strip().UpperLeft->Visible);
}

TEST_F(BuildStockTest, NoArrowMovesWhileADragIsInProgress) {
  // A pressed value of 3 stands for the drag here. Page 3 is chosen because it has room on both
  // sides, so neither paging call could be stopped by the end of the range.
  Yard().pressed = 3;
  Yard().firstPage = 3;
  Strip().NextPage();
  Strip().PrevPage();
  // On a type-6 ship UpperOn would otherwise move the row to 14, so a row still at 13 can only be
  // held by the drag.
  MarkShip(6);
  Strip().UpperOn();
  EXPECT_EQ(Yard().firstPage, 3);
  EXPECT_EQ(Yard().firstUpper, 13);
}

TEST_F(BuildStockTest, OnlyTheCaptainFinishesAndOnlyWhileTheScreenIsNotBusy) {
  Strip().Finish();
  // Taking the requests also empties the queue, so the last check of this test sees only what the
  // two refused calls might have added.
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9C 07 03"});
  Yard().busy = true;
  Strip().Finish();
  // Busy is cleared before the captain changes, so that each refusal has one cause: first the busy
  // screen, then a captain who is somebody else.
  Yard().busy = false;
  Yard().captainId = 777;
  Strip().Finish();
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(BuildStockTest, AWhisperNameSetsTheBarsTalkTargetOrSaysItIsNotInTheGame) {
  kit->players = {{42, "Lin", ""}};
  Strip().SetWhisperTarget("Nobody");
  // The notice says that Nobody is not in the game. The failed lookup also leaves the talk partner
  // at 0.
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"Nobody 不在游戏中"});
  EXPECT_EQ(ControlForm->TalkPartner, 0);
  Strip().SetWhisperTarget("Lin");
  EXPECT_EQ(ControlForm->TalkPartner, 42);
  // A found name changes more than the partner: the strip's drop-down and the control bar's button
  // must both move to channel 1, and the focus goes to the chat line so that typing can start at
  // once.
  EXPECT_EQ(Strip().ChannelDropDown->Channel, 1);
  EXPECT_EQ(ControlForm->ChannelButton->Channel, 1);
  EXPECT_EQ(MenuHandler->Focus, Strip().ChatLine);
}

TEST_F(BuildStockTest, EnterSendsThroughTheControlBarAndEmptiesTheLine) {
  ControlForm->ChannelButton->ShowChannel(7);
  // The clock is set to exactly one chat gap after the last sending, the earliest moment this test
  // shows to be accepted. Without this step the result would hang on whatever time the fixture
  // left.
  wb_NowTime = ControlForm->LastSendTime + Twb_ControlForm::kChatGapMs;
  Strip().ChatLine->SetText("ahoy");
  uint16_t enter = 13;
  Strip().ChatLine->KeyDown(enter, 0);
  // Channel 7, set on the control bar's button and not on the strip, is what gives the sent text
  // its "service " prefix.
  EXPECT_EQ(chat->sent, std::vector<std::string>{"service ahoy"});
  EXPECT_EQ(Strip().ChatLine->RawText, "");
  uint16_t pageUp = 33;
  Strip().ChatLine->KeyDown(pageUp, 0);
  EXPECT_EQ(Strip().ChatLine->RawText, "ahoy") << "Page Up brings the sent line back";
}

TEST_F(BuildStockTest, TheCaptainsFilledBarReportsOnceAndGoes) {
  Yard().captainSlot = 2;
  Yard().animations[2].partFrame = 3;
  Strip().StartBuilderBar(2);
  // A bar needs 120 seconds to fill. The test stops at 119 first and then adds the missing second.
  wb_NowTime += 119000;
  Strip().PaintBuilderBars();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "not full after 119 s";
  wb_NowTime += 1000;
  Strip().PaintBuilderBars();
  // The second paint must add no request: the first one has already reported the bar and dropped
  // it.
  Strip().PaintBuilderBars();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9C 04 03 02"});
  // Bars are kept from index 0 while slots count from 1, so slot 2 has TimeBars[1]. The request's
  // last byte, 02, is the slot number itself.
  EXPECT_FALSE(Strip().TimeBars[1]);
  EXPECT_EQ(Yard().captainSlot, 0);
  EXPECT_EQ(Yard().animations[2].partFrame, 0);
}

TEST_F(BuildStockTest, AnOwnBuildersFilledBarReportsOncePerFillAndStays) {
  // Another captain is set so that the bars below count as own through the builders' owner name
  // and not through the captain's slot.
  Yard().captainId = 777;
  Yard().builders[3].owner = "Me";
  Yard().builders[4].owner = "Me";
  Strip().StartBuilderBar(3);
  Strip().StartBuilderBar(4);
  wb_NowTime += 120000;
  // Both bars are full, yet five paints give one request, for slot 3. Slot 4 stays silent because
  // the walk ends at slot 3 even after that bar has reported.
  for (int frame = 0; frame < 5; ++frame) Strip().PaintBuilderBars();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9C 04 03 03"})
      << "the walk stops at the first own filled bar";
  EXPECT_TRUE(Strip().TimeBars[2]);
  // Starting the bar again clears the mark that it has reported, so the next full bar sends the
  // same request once more.
  Strip().StartBuilderBar(3);
  wb_NowTime += 120000;
  Strip().PaintBuilderBars();
  EXPECT_EQ(TakeQueuedRequests(), std::vector<std::string>{"9C 04 03 03"}) << "a new fill";
  chat->role.name.clear();
  // The two old bars are freed so that the walk reaches only slot 1, whose filled bar is then
  // dropped without a report.
  Strip().FreeBuilderBar(3);
  Strip().FreeBuilderBar(4);
  Strip().StartBuilderBar(1);
  wb_NowTime += 120000;
  Strip().PaintBuilderBars();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a slot without a name is nobody's own";
  EXPECT_FALSE(Strip().TimeBars[0]);
}

TEST_F(BuildStockTest, SlotTooltipsNameTheCabinAloneAndFollowTheRows) {
  Yard().partTable = {Part(20, "长炮"), Part(42, "铁甲")};
  // The capacity is set in the part table and not in the slot, and it is what puts the 置入量 line
  // into the second tooltip below. The durability, 7 or 9, comes from the slot.
  Yard().partTable[1].capacity = 5;
  Yard().slots[15] = {20, 6, "长炮", "B020", 7, 1, 1, ""};
  Yard().slots[14] = {42, 6, "铁甲", "B042", 9, 1, 1, ""};
  EXPECT_EQ(SlotTipLines(Yard(), 13), std::vector<std::string>{"舰长室"});
  EXPECT_EQ(SlotTipLines(Yard(), 15),
            (std::vector<std::string>{"长炮", "耐久度：7", "", "射程：长程"}));
  // A tooltip is asked for by place on the screen, and the row's scroll is added. With the first
  // upper slot at 14, place 13 shows slot 13 + (14 - 13) = 14, and place 16 shows slot 17.
  Yard().firstUpper = 14;
  EXPECT_EQ(SlotTipLines(Yard(), 13),
            (std::vector<std::string>{"铁甲", "耐久度：9", "置入量：5", "", "防御：火鸟弹"}));
  EXPECT_TRUE(SlotTipLines(Yard(), 16).empty()) << "slot 17 holds no part";
}

}  // namespace

namespace {

TEST_F(BuildStockTest, TheStripLiesAlongTheScreensBottom) {
  const auto bounds = [](const Twb_GrBasic& w) {
    return std::vector<int32_t>{w.Left, w.Top, w.Width, w.Height};
  };
  // The strip's top of 480 and height of 120 add up to 600. The finish button's bounds below are
  // checked separately, as its own Left, Top, Width and Height.
  EXPECT_EQ(bounds(Strip()), (std::vector<int32_t>{0, 480, 800, 120}));
  EXPECT_EQ(bounds(*Strip().FinishButton), (std::vector<int32_t>{3, 8, 55, 26}));
}

TEST_F(BuildStockTest, PagingShowsTheSelectedColumnsPlaceOfItsNewPage) {
  // The page shown in a column is firstPage + column - 1. Column 2 is page 3 while the first page
  // is 2, and page 4 after one step on, so these two pages get different places, 5 and 7.
  Yard().hold[4][7].partId = 11;
  Yard().hold[3][5].partId = 12;
  Yard().selectedColumn = 2;
  Yard().selection[4] = 7;
  Yard().selection[3] = 5;
  Yard().firstPage = 2;
  Strip().NextPage();
  EXPECT_EQ(Strip().ShownPlace, 7);
  Strip().PrevPage();
  EXPECT_EQ(Strip().ShownPlace, 5);
  Yard().selectedColumn = 0;
  // With column 0 the page still moves but there is no place to look up, so the shown place keeps
  // its last value, 5.
  Strip().NextPage();
  EXPECT_EQ(Strip().ShownPlace, 5) << "no column selected";
}

TEST_F(BuildStockTest, TheArrowKeysPageAndStepTheStockRow) {
  struct Case {
    uint16_t key;
    bool taken;
    int32_t firstPage, place;
  };
  // Both pages that the keys can reach get three filled places, so a step down has somewhere to go
  // on either one.
  for (size_t page : {2, 3}) {
    for (size_t place = 1; place <= 3; ++place) Yard().hold[page][place].partId = 11;
  }
  // The cases run in order on one strip, each starting from the state the last one left. Keys 37
  // to 40 are left, up, right and down; 36 and 41 lie just outside them and must be handed back
  // untaken with nothing moved.
  const Case cases[] = {{39, true, 3, 1}, {37, true, 2, 1},  {40, true, 2, 2},
                        {38, true, 2, 1}, {36, false, 2, 1}, {41, false, 2, 1}};
  Yard().firstPage = 2;
  Yard().selectedColumn = 1;
  for (const Case& c : cases) {
    KitInput input;
    input.kind = InputKind::kKeyDown;
    input.key = c.key;
    EXPECT_EQ(ForwardToShipHold(input), c.taken) << c.key;
    EXPECT_EQ(Yard().firstPage, c.firstPage) << c.key;
    EXPECT_EQ(Yard().selection[size_t(c.firstPage)], c.place) << c.key;
  }
}

TEST_F(BuildStockTest, AChannelOutsideTheNineIsIgnored) {
  Strip().SetChannel(4);
  // Valid channels run from 0 to 8, so -1 and 9 are the nearest wrong values. Both ways of setting
  // a channel are tried, and each must leave channel 4 in place.
  for (int32_t channel : {-1, 9}) {
    Strip().SelectChannel(channel);
    Strip().SetChannel(channel);
    EXPECT_EQ(Strip().ChannelDropDown->Channel, 4) << channel;
  }
}

}  // namespace
