// The keeper's window of the home sales stall: how far its goods list scrolls and where the thumb
// stands, goods added and taken back, the bag rows, the presses on bag cells and goods lines,
// and closing.
#include "features/housing/sales_stall_keeper_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "features/housing/home_stalls.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/house_input_form.h"
#include "features/housing/housing_answers.h"
#include "tests/support/queued_requests.h"
#include "ui/form_drop.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// Puts goods straight into HomeStalls and the count into HomeHandle, then lets the window read
// both. Goods lines and slots count from 1, while the records in the owner array count from 0.
class SalesStallKeeperTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    HomeHandle.Create();
    HomeStalls.Create();
  }
  // The stalls were created here after the base set-up, so they are freed before the base tears
  // down the rest.
  void TearDown() override {
    HomeStalls.Free();
    ChoiceTest::TearDown();
  }
  // The stall opened with `goods` goods, as the stall's goods message opens it; good i holds
  // item 100 + i.
  Tmev_ChandleryForm& Open(int goods) {
    for (int i = 0; i < goods; ++i) {
      SalesStallEntry& good = HomeStalls->owner[size_t(i)];
      good.name = "G" + std::to_string(i + 1);
      good.item = uint16_t(100 + i);
      good.price = 10 * i;
      good.used = 1;
      good.slot = uint8_t(i + 1);
    }
    // The count has to be in place before ShowStall, which works out from it how many lines are
    // shown and which records are left over.
    HomeHandle->GoodsCount = uint8_t(goods);
    Tmev_ChandleryForm& window = RegisteredForm(ChandleryForm);
    window.ShowStall();
    return window;
  }
  // The screen point of goods line i's name.
  static std::pair<int32_t, int32_t> LinePoint(const Tmev_ChandleryForm& window, int32_t i) {
    // Lines begin 87 below the window's top and are 27 apart; the extra 5 puts the point inside
    // the line and not on its edge.
    return {window.Left + 400, window.Top + 87 + 27 * i + 5};
  }
  void Close() {
    ChandleryForm->CloseStall();
    Handler().Tick();
  }
};

TEST_F(SalesStallKeeperTest, TenGoodsDoNotScrollElevenScrollOneLine) {
  // Ten lines fit, so the greatest top line is the number of goods less 10: 30 goods stop at 20
  // although 25 steps are made.
  struct Case {
    int goods, downs, top, shown;
  } cases[] = {{3, 1, 0, 3}, {10, 1, 0, 10}, {11, 1, 1, 10}, {11, 3, 1, 10}, {30, 25, 20, 10}};
  for (const Case& c : cases) {
    Tmev_ChandleryForm& window = Open(c.goods);
    EXPECT_EQ(window.ShownLines, c.shown) << c.goods;
    for (int i = 0; i < c.downs; ++i) window.ScrollDown();
    EXPECT_EQ(window.TopLine, c.top) << c.goods << " goods, " << c.downs << " steps";
    EXPECT_EQ(Handler().Modal, &window);
    EXPECT_EQ(HomeHandle->SalesStallOpen, 1);
    Close();
  }
  Tmev_ChandleryForm& window = Open(20);
  window.TopLine = 5;
  window.PlaceThumb();
  EXPECT_EQ(window.Thumb->Top, 109 + 201 * 5 / 10);
  // 310 is 109 + 201, the end of the travel.
  window.Thumb->Top = 310;
  window.ThumbMoved();
  EXPECT_EQ(window.TopLine, 10);
  window.ScrollUp();
  EXPECT_EQ(window.TopLine, 9);
}

TEST_F(SalesStallKeeperTest, ATakeBackMovesTheLaterGoodsUpAndTheViewWithThem) {
  Tmev_ChandleryForm& window = Open(11);
  window.ScrollDown();
  HomeHandle->GoodsLine = 5;
  window.TakeBackDone();
  EXPECT_EQ(HomeHandle->GoodsCount, 10);
  // Eleven goods allowed a top line of 1; the ten that remain fit the view, so it must fall back
  // to 0.
  EXPECT_EQ(window.TopLine, 0);
  EXPECT_EQ(window.ShownLines, 10);
  EXPECT_EQ(window.Thumb->Top, 109);
  const auto& goods = HomeStalls->owner;
  EXPECT_EQ(goods[3].item, 103) << "the goods before the line stay";
  EXPECT_EQ(goods[4].item, 105) << "the line's good is gone";
  EXPECT_EQ(goods[4].slot, 5);
  EXPECT_EQ(goods[9].item, 110);
  EXPECT_EQ(goods[9].slot, 10);
  EXPECT_EQ(goods[10].used, 0);
  Close();

  Open(30);
  // The last line of a full list has nothing behind it to move up; its record is just emptied and
  // keeps slot 30, ready for the next good.
  HomeHandle->GoodsLine = 30;
  ChandleryForm->TakeBackDone();
  EXPECT_EQ(HomeHandle->GoodsCount, 29);
  EXPECT_EQ(goods[28].item, 128);
  EXPECT_EQ(goods[29].used, 0);
  EXPECT_EQ(goods[29].slot, 30);
  ChandleryForm->AddGood("New", 900, 7, 2, 55, 1000);
  EXPECT_EQ(HomeHandle->GoodsCount, 30);
  EXPECT_EQ(goods[29].item, 900) << "the freed place takes the next good";
  EXPECT_EQ(goods[29].slot, 30);
  EXPECT_EQ(goods[29].listPrice, 55);
  ChandleryForm->AddGood("More", 901, 7, 2, 55, 1000);
  EXPECT_EQ(HomeHandle->GoodsCount, 30) << "a 31st good has no place";
  // A line number of 0 would become record -1, so the call has to leave the goods alone.
  HomeHandle->GoodsLine = 0;
  ChandleryForm->TakeBackDone();
  EXPECT_EQ(HomeHandle->GoodsCount, 30) << "there is no line 0";
  Close();
}

TEST_F(SalesStallKeeperTest, AShorterListEmptiesTheRecordsLeftFromALongerOne) {
  // Eight goods leave records 5 to 7 marked as used. Open(5) does not touch them itself, so it is
  // ShowStall that must empty them.
  Open(8);
  Close();
  Tmev_ChandleryForm& window = Open(5);
  EXPECT_EQ(HomeStalls->owner[5].used, 0);
  EXPECT_EQ(HomeStalls->owner[7].used, 0);
  window.AddGood("New", 900, 1, 0, 0, 5);
  EXPECT_EQ(HomeStalls->owner[5].item, 900) << "the good follows the list";
  EXPECT_EQ(HomeStalls->owner[5].slot, 6);
  EXPECT_EQ(window.ShownLines, 6);
  Close();
}

TEST_F(SalesStallKeeperTest, AListShorterThanTheViewPullsTheTopLineIn) {
  Tmev_ChandleryForm& window = Open(30);
  window.TopLine = 20;
  // Only the count shrinks, as if a shorter list had arrived while the view stood at the end; 25 -
  // 10 gives the new limit of 15.
  HomeHandle->GoodsCount = 25;
  window.ShowStall();
  EXPECT_EQ(window.TopLine, 15);
  EXPECT_EQ(window.ShownLines, 10);
  Close();
}

TEST_F(SalesStallKeeperTest, TheGreatestTopRowFollowsTheUsedSlots) {
  // A row holds five slots, and the last row in use may stand at the top of the view. So 6 to 10
  // used slots give 1, 11 give 2, and 515 give 103 rows and a limit of 102.
  struct Case {
    int used, greatest;
  } cases[] = {{0, 0}, {1, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {515, 102}};
  Tmev_ChandleryForm& window = Open(0);
  for (const Case& c : cases) {
    role_->bagLen[2] = c.used;
    // Set well past most of the limits, to show that selecting the tab pulls the row back to the
    // limit and leaves it alone when the limit is greater.
    window.TopRow[2] = 50;
    window.SelectTab(2);
    EXPECT_EQ(window.GreatestTopRow[2], c.greatest) << c.used;
    EXPECT_EQ(window.TopRow[2], std::min(50, c.greatest)) << c.used;
    EXPECT_EQ(window.BagBar->Max, c.greatest) << c.used;
  }
  window.TopRow[2] = 102;
  // Column 4 of top row 102 is slot 102 * 5 + 4 = 514, the last one. The next row would start at
  // 515, which gives -1.
  EXPECT_EQ(window.SlotOf(4, 0), 514);
  EXPECT_EQ(window.SlotOf(0, 1), -1) << "the cells past slot 514 show nothing";
  Close();
}

TEST_F(SalesStallKeeperTest, ABagCellAsksForAPriceOnlyWhileTheStallIsOpen) {
  ItemSlot& piece = role_->bags[1][6];
  piece.id = 28007;
  piece.value = 3;
  piece.variant = 9;
  // Seven used slots cover slot 6 and allow a top row of 1, which the bar needs below.
  role_->bagLen[1] = 7;
  Tmev_ChandleryForm& window = Open(0);
  window.BagBar->SetPosition(1);
  window.BarChanged();
  Tmev_ItemImage* cell = nullptr;
  for (int32_t i = 0; i < window.Children.Count(); ++i) {
    auto* c = dynamic_cast<Tmev_ItemImage*>(window.Children.Get(i));
    // With the view scrolled by one row, column 1 of the first visible row is slot 1 * 5 + 1 = 6,
    // where the piece was put.
    if (c && c->Column == 1 && c->Row == 0) cell = c;
  }
  ASSERT_NE(cell, nullptr);
  // Opening the stall set this to 1; it is cleared by hand to reach the refusal.
  HomeHandle->SalesStallOpen = 0;
  cell->MouseDown({}, 0, 0);
  EXPECT_EQ(Notices(), (Strings{"你不是贩卖摊主人 无法点选此栏位"}));
  EXPECT_FALSE(InPutForm);
  HomeHandle->SalesStallOpen = 1;
  cell->MouseDown({}, 0, 0);
  EXPECT_EQ(HomeHandle->GoodsItemId, 28007);
  EXPECT_EQ(HomeHandle->GoodsValue, 3);
  EXPECT_EQ(HomeHandle->GoodsKind, 9);
  EXPECT_EQ(HomeHandle->InputMode, 5);
  EXPECT_TRUE(InPutForm);
  EXPECT_TRUE(Notices().empty());
  Close();
}

TEST_F(SalesStallKeeperTest, ALinePressAsksToTakeThatGoodBack) {
  Tmev_ChandleryForm& window = Open(12);
  window.ScrollDown();
  HomeHandle->ConfirmMode = 0;
  window.MouseDown({}, window.Left + 20, window.Top + 20);
  // The mode is set by a press anywhere in the window, but the question is raised just for a press
  // on a line.
  EXPECT_EQ(HomeHandle->ConfirmMode, 5);
  EXPECT_FALSE(HousingConfirmForm) << "outside the lines";
  const auto [x, y] = LinePoint(window, 2);
  window.MouseDown({}, x, y);
  EXPECT_EQ(window.Current, 3);
  EXPECT_EQ(HomeHandle->GoodsLine, 4);
  EXPECT_EQ(HomeHandle->GoodsName, "G4");
  EXPECT_EQ(HomeHandle->GoodsItemId, 103);
  EXPECT_TRUE(HousingConfirmForm);
  Close();
}

TEST_F(SalesStallKeeperTest, TheWindowLaysItsTwentyBagCellsOutFromItsCorner) {
  Tmev_ChandleryForm& window = Open(0);
  EXPECT_EQ(window.Left, 150);
  EXPECT_EQ(window.Top, 30);
  std::vector<std::pair<int32_t, int32_t>> cells;
  for (int32_t i = 0; i < window.Children.Count(); ++i) {
    if (auto* cell = dynamic_cast<Tmev_ItemImage*>(window.Children.Get(i)))
      cells.emplace_back(cell->Left, cell->Top);
  }
  ASSERT_EQ(cells.size(), 20u);
  // These two are the first and the last cell of the grid: five columns and four rows at steps of
  // 40, from 84 to 244 and from 111 to 231.
  EXPECT_NE(std::find(cells.begin(), cells.end(), std::make_pair(84, 111)), cells.end());
  EXPECT_NE(std::find(cells.begin(), cells.end(), std::make_pair(244, 231)), cells.end());
  Close();
}

TEST_F(SalesStallKeeperTest, ClosingLeavesTheStall) {
  Tmev_ChandleryForm& window = Open(2);
  // Discards what opening the stall may have queued, so the check below sees the closing request
  // alone.
  TakeQueuedRequests();
  window.CloseStall();
  EXPECT_FALSE(ChandleryForm);
  EXPECT_EQ(HomeHandle->SalesStallOpen, 0);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"9E 1C"}));
  Handler().Tick();
}

}  // namespace
