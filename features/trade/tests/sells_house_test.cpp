// The auction house: opening and closing it, bids, the rank query and the own-ranks pop-up.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/trade/auction_choice_form.h"
#include "features/trade/auction_item_image.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"

namespace {

using Strings = std::vector<std::string>;
constexpr uint16_t kLot = 30001;  // bag 3

class SellsHouseTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kLot);
    wb_NowTime = 100000;
    // Taken before Open, so that the closing test can compare the handler's window count with it.
    // The request sent by Open is thrown away below, which leaves each test with only its own
    // requests.
    windowsBefore = MenuHandler->WindowCount;
    NQV_SellsHandle::Open();
    TakeRequests();
  }
  void TearDown() override {
    // The clock is a global, so it is set back and this test's time does not carry over into the
    // next one.
    wb_NowTime = 0;
    StoreWindowTest::TearDown();
  }
  NQV_SellsHandle& handle() { return *SellsHandle; }
  NQV_SellsMainForm& window() { return *SellsMainWindow; }
  // Channel 1..4's sale holds an item at the counter.
  void Selling(int32_t channel, uint8_t counter) {
    // Channels count from 1 and Sales from 0, so channel 2 is Sales[1]. AskBid takes the index as
    // well: AskBid(1) bids on channel 2.
    NQV_SellsSale& sale = handle().Sales[size_t(channel - 1)];
    sale.Item = kLot;
    sale.SaleCounter = counter;
  }
  // The text takes a click at x = 113 and still at 256, which is dx 143, but no longer at 257.
  void ClickRankQuery(int32_t dx = 0) { window().MouseDown({}, 113 + dx, 465); }
  static std::string Bid(uint8_t channel, int32_t amount) {
    std::string bytes = Raw({54, channel});
    bytes.append(reinterpret_cast<const char*>(&amount), 4);
    return bytes;
  }

  int32_t windowsBefore = 0;
};

TEST_F(SellsHouseTest, OpeningEntersTheHouseOnceWithItsModalWindowAndSalePictures) {
  NQV_SellsMainForm::CloseAuction();
  MenuHandler->Tick();
  TakeRequests();
  NQV_SellsHandle::Open();
  EXPECT_EQ(TakeRequests(), Strings{Raw({52})});
  ASSERT_TRUE(SellsMainWindow);
  EXPECT_TRUE(MenuHandler->IsRegistered(SellsMainWindow.get()));
  EXPECT_EQ(MenuHandler->Modal, SellsMainWindow.get());
  EXPECT_TRUE(MenuHandler->IsRegistered(window().RankPop));
  EXPECT_FALSE(window().RankPop->Visible) << "the pop-up waits for the rank answer";
  for (int32_t channel = 0; channel < 4; ++channel) {
    const NQV_SellsItemImage& cell = *handle().SaleCells[size_t(channel)];
    EXPECT_EQ(cell.Left, 168 + 167 * channel);
    EXPECT_EQ(cell.Top, 98);
    EXPECT_EQ(cell.Kind, NQV_SellsItemImage::kSaleCell);
    EXPECT_EQ(cell.Parent, nullptr);
  }
  NQV_SellsHandle* first = SellsHandle.get();
  NQV_SellsHandle::Open();
  EXPECT_EQ(SellsHandle.get(), first) << "a second press keeps the open house";
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(SellsHouseTest, ABidMustExceedTheCounterByMoreThanAHundred) {
  // With 7 at the counter, 107 is exactly a hundred more and still too low, so 108 is the lowest
  // bid that is sent. A negative amount gets the same notice.
  Selling(2, 7);
  struct Case {
    int32_t amount;
    Strings sent;
    Strings notices;
  };
  const Case cases[] = {
      {107, {}, {"您的喊价太低了"}},
      {-5, {}, {"您的喊价太低了"}},
      {108, {Bid(2, 108)}, {}},
  };
  for (const Case& c : cases) {
    handle().AskBid(1);
    EXPECT_EQ(TextInputForm->Prompt, "请输入金额");
    AnswerNumber(c.amount);
    Strings sent = TakeRequests();
    for (std::string& s : sent) {
      // Two leading bytes, four of amount and the check byte make 7. The check byte is cut off
      // because Bid does not build one.
      EXPECT_EQ(s.size(), 7u) << "with the check byte";
      s.resize(6);
    }
    EXPECT_EQ(sent, c.sent) << c.amount;
    EXPECT_EQ(NoticeTexts(), c.notices) << c.amount;
    kit->notices.clear();
  }
  handle().AskBid(1);
  CancelNumber();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(NoticeTexts().empty()) << "a cancelled bid is no bid";
}

TEST_F(SellsHouseTest, ABidButtonOfAChannelSellingNothingAsksNothing) {
  Selling(1, 0);
  // The index is stored even though the fourth channel sells nothing; only the prompt stays away.
  // An index out of range leaves the stored one alone.
  handle().AskBid(3);
  EXPECT_EQ(handle().Channel, 3);
  handle().AskBid(4);  // no such channel
  EXPECT_EQ(handle().Channel, 3);
  EXPECT_FALSE(TextInputForm->Visible);
  handle().AskBid(0);
  EXPECT_TRUE(TextInputForm->Visible) << "the first channel sells";
}

TEST_F(SellsHouseTest, AnOfferChoiceWithoutItsWindowKeepsTheHouseModal) {
  handle().OpenOfferChoice(1);
  EXPECT_EQ(handle().Channel, 1);
  EXPECT_EQ(MenuHandler->Modal, SellsMainWindow.get());
}

TEST_F(SellsHouseTest, TwoRankQueriesWithinThreeSecondsSendOne) {
  ClickRankQuery();
  // The clicks on the text fall 0, 2999, 3000 and 3001 ms after the first, and only the last sends
  // again. The refused ones do not start the gap anew, or the click at 3001 would be refused too.
  wb_NowTime += 2999;
  ClickRankQuery(143);
  EXPECT_EQ(TakeRequests(), Strings{Raw({148, 19})});
  wb_NowTime += 1;
  ClickRankQuery();  // 3000 ms: not more than the gap
  ClickRankQuery(144);  // right of the text
  wb_NowTime += 1;
  EXPECT_TRUE(TakeRequests().empty());
  ClickRankQuery();
  EXPECT_EQ(TakeRequests(), Strings{Raw({148, 19})});
}

TEST_F(SellsHouseTest, RanksOfTwoChannelsMergeUnderTheirHeaders) {
  // Lines are merged by channel whatever the order of adding. HeaderIndex gives the row of each
  // channel's header: 0 for channel 2, 3 for channel 4, behind that header and its two lines, and
  // -1 for a channel without lines.
  window().AddRank(4, "B", 2);
  window().AddRank(2, "A", 0);
  window().AddRank(2, "C", 12);
  window().AddRank(5, "X", 1);  // no such channel
  window().ShowRankPopup();
  MenuHandler->Tick();
  const Strings merged = {"第二频道             顺位", "A                       0",
                          "C                      12", "第四频道             顺位",
                          "B                       2"};
  EXPECT_EQ(window().MergedRanks, merged);
  EXPECT_EQ(window().HeaderIndex, (std::array<int32_t, 4>{-1, 0, -1, 3}));
  EXPECT_TRUE(window().RankPop->Visible);
  EXPECT_EQ(window().RankPop->Left, 270);
  EXPECT_EQ(window().RankPop->Top, 410);
  EXPECT_EQ(window().RankPop->Count, 5);
}

TEST_F(SellsHouseTest, AdvancingRanksDropsTheSoldAndTakesAQueuePlaceSeenOnce) {
  struct Case {
    const char* queue[5];
    int32_t before, after;  // C's rank
  };
  // A drops out, B goes from 1 to 0, and C normally moves up by one, 4 to 3. If C stands exactly
  // once in Queue[1] to Queue[4] and its rank is 2 to 6, the index found becomes its rank: the
  // second row gives 2, and a rank of 2 can even turn into 3. Rank 7 is outside that range and
  // becomes 6.
  const Case cases[] = {
      {{"", "", "", "", ""}, 4, 3},
      {{"", "Z", "C", "", ""}, 4, 2},
      {{"", "C", "C", "", ""}, 4, 3},  // seen twice: no place
      {{"C", "", "", "", ""}, 4, 3},   // the sale itself is no queue place
      {{"", "", "", "C", ""}, 2, 3},   // ranks 2 to 6 take the place
      {{"", "C", "", "", ""}, 5, 1},   // the first queue place
      {{"", "", "", "", "C"}, 6, 4},
      {{"", "", "", "", "C"}, 7, 6},
      {{"", "", "C", "", ""}, 1, 0},
  };
  for (const Case& c : cases) {
    window().ClearRanks();
    window().AddRank(1, "A", 0);
    window().AddRank(1, "B", 1);
    window().AddRank(1, "C", c.before);
    window().ShowRankPopup();
    for (size_t j = 0; j < 5; ++j) handle().Sales[0].Queue[j].ItemName = c.queue[j];
    window().UpdateRanks(1, "");
    EXPECT_EQ(window().ChannelRanks[0],
              (Strings{"B                       0", NQV_SellsMainForm::RankLine("C", c.after)}))
        << c.before << " -> " << c.after;
    EXPECT_EQ(window().MergedRanks.size(), 3u);
  }
  // Another channel changes nothing, not even the pop-up's scroll.
  window().RankPop->Position = 1;
  window().UpdateRanks(0, "");
  window().UpdateRanks(5, "");
  window().UpdateRanks(5, "B");
  window().UpdateRanks(3, "");  // a channel without lines
  window().AddRank(0, "X", 1);
  window().AddRank(5, "X", 1);
  EXPECT_EQ(window().MergedRanks.size(), 3u);
  EXPECT_EQ(window().RankPop->Position, 1);
}

TEST_F(SellsHouseTest, AnItemAboutToBeAuctionedRanksFirstUnlessItIsSelling) {
  window().AddRank(1, "A", 0);
  window().AddRank(1, "B", 4);
  window().AddRank(1, "B", 5);
  window().ShowRankPopup();
  // With a name given, nothing is dropped and no other rank moves: the first B goes from 4 to 1,
  // just behind the sale, and the second B keeps 5.
  window().UpdateRanks(1, "B");
  EXPECT_EQ(window().ChannelRanks[0],
            (Strings{NQV_SellsMainForm::RankLine("A", 0), NQV_SellsMainForm::RankLine("B", 1),
                     NQV_SellsMainForm::RankLine("B", 5)}));
  window().UpdateRanks(1, "A");
  EXPECT_EQ(window().ChannelRanks[0][0], NQV_SellsMainForm::RankLine("A", 0));
}

TEST_F(SellsHouseTest, ThePopupSelectsARowAndDrawsNothingPastItsList) {
  // Nine ranks and the header make ten rows, of which seven are shown, so the pop-up can scroll.
  for (int i = 0; i < 9; ++i) window().AddRank(1, "A", i);
  window().ShowRankPopup();
  MenuHandler->Tick();
  TVorn_MySellPop& pop = *window().RankPop;
  EXPECT_EQ(pop.ShownLines, 7);
  pop.ScrollDown();
  // The click falls in the middle of the third 20-pixel row; with one row scrolled off the top,
  // that is row 1 + 2 = 3.
  pop.MouseDown({}, pop.Left + 20, pop.Top + 20 * 2 + 10);
  EXPECT_EQ(pop.Id, 3);
  pop.MouseDown({}, pop.Left + 140, pop.Top + 20 * 2 + 10);  // right of the line
  EXPECT_EQ(pop.Id, 3);
  // Ranks advancing rebuild the list: the pop-up and its thumb go back to the top.
  ASSERT_GT(pop.Thumb->Top, pop.Thumb->MinPos);
  window().UpdateRanks(1, "");
  EXPECT_EQ(pop.Position, 0);
  EXPECT_EQ(pop.Thumb->Top, pop.Thumb->MinPos);
  // The list shrinks under a pop-up scrolled down: nothing is read past its end.
  pop.Position = 50;
  window().MergedRanks.resize(2);
  // No value is checked here: both draws just have to get through with the position far past the
  // two rows left.
  pop.Draw(*MenuHandler);
  window().DrawSales();
}

TEST_F(SellsHouseTest, ClosingLeavesTheHouseAndGivesBackTheBatch) {
  // Two like pieces are both in state 21, but the batch set up below lists only one. Closing must
  // free the first and leave the other as it is.
  ASSERT_TRUE(role().AddItem(kLot, 0, 0, 21));
  ASSERT_TRUE(role().AddItem(kLot, 0, 0, 21));
  handle().Offers[0] = {kLot, 0, 0, {}};
  handle().OfferCount = 1;
  window().OfferChannel(2);
  ASSERT_TRUE(SellsSelectObjWindow);
  EXPECT_EQ(MenuHandler->Modal, SellsSelectObjWindow.get());
  EXPECT_EQ(handle().Channel, 2);
  // This moves Channel from 2 to 0, so the 2 in the request below does not come from Channel at
  // the time of closing.
  handle().AskBid(0);
  NQV_SellsMainForm::CloseAuction();
  EXPECT_EQ(TakeRequests(), Strings{Raw({36, 2})});
  EXPECT_FALSE(SellsHandle);
  EXPECT_FALSE(SellsMainWindow);
  EXPECT_FALSE(SellsSelectObjWindow);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_EQ(role().bags[3][0].state, 0) << "the batch's piece is back";
  EXPECT_EQ(role().bags[3][1].state, 21) << "a sent batch's piece waits for the outcome";
  MenuHandler->Tick();
  EXPECT_EQ(MenuHandler->WindowCount, windowsBefore) << "no auction window stays registered";
}

}  // namespace
