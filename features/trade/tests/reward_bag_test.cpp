/*
 * Exercises the reward bag held by BackHandle: its list of at most 50 places, the refresh and take
 * requests, and the window showing the places. ReadList stands in for the server's list and
 * EntryTaken for its hand-over answer, while requests and notices are read back from the fixture.
 * Time limits are tested by moving wb_NowTime by hand, so the order of clock steps and calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/trade/reward_bag.h"
#include "features/trade/reward_bag_form.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

namespace {

constexpr int32_t kRewardItem = 40800;

class RewardBagTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kRewardItem);
    // The first Create fills the holder and the second is called on its result. Tests use
    // Bag().Window straight after this, without opening the bag.
    BackHandle.Create().Create();
  }
  NQV_BackHandle& Bag() { return *BackHandle; }
  // Entries keyed 1..n (pieces = key).
  static std::vector<BagEntry> Entries(int32_t n) {
    std::vector<BagEntry> entries;
    // Pieces equal the key, so a notice or line that shows a number also tells which entry it came
    // from.
    for (int32_t k = 1; k <= n; ++k) entries.push_back({k, 0, kRewardItem, k});
    return entries;
  }
  std::vector<int32_t> Keys() const {
    std::vector<int32_t> keys;
    // Stops at EntryCount, as only the places below it are in use.
    for (int32_t i = 0; i < BackHandle->EntryCount; ++i) keys.push_back(BackHandle->Places[i].key);
    return keys;
  }
};

TEST_F(RewardBagTest, ARefreshNeedsTwentyFreePlacesAndAMinute) {
  struct Case {
    int32_t entries;
    const char* request;  // nullptr: refused with the notice
    const char* notice;
  };
  // The last request byte is the number of free places out of 50: 30 entries leave 20 (0x14), none
  // leave 50 (0x32), and 31 leave 19, one too few. The last case has to be one that sends, since
  // the minute tested below runs from its refresh.
  const Case cases[] = {{30, "\xC1\x01\x03\x14", nullptr},
                        {31, nullptr, "背包已有物品,暂时无法刷新"},
                        {0, "\xC1\x01\x03\x32", nullptr}};
  for (const Case& c : cases) {
    Bag().ReadList(true, Entries(c.entries));
    // Clears the wait left by the previous case, so that only the free places decide.
    Bag().RefreshWatch.Reset();
    Bag().TryRefresh();
    const std::vector<std::string> sent = TakeRequests();
    if (c.request) {
      EXPECT_EQ(sent, std::vector<std::string>{c.request}) << c.entries;
    } else {
      EXPECT_TRUE(sent.empty()) << c.entries;
      EXPECT_EQ(NoticeTexts().back(), c.notice);
    }
  }
  // Within the minute of the last refresh.
  wb_NowTime += 59999;
  Bag().TryRefresh();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(NoticeTexts().back(), "还未到刷新时间");
  // Exactly 60000 ms after the last refresh, which is already enough.
  wb_NowTime += 1;
  Bag().TryRefresh();
  EXPECT_EQ(TakeRequests().size(), 1u);
}

TEST_F(RewardBagTest, TheFirstOpeningRefreshesLaterOnesShowTheKeptPlaces) {
  Bag().Open();
  // 0x32 is 50: the bag is still empty, so all its places are asked for.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{"\xC1\x01\x03\x32"});
  EXPECT_EQ(MenuHandler->Modal, Bag().Window);
  Bag().ReadList(true, Entries(2));
  Bag().Close();
  Bag().Open();
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(Bag().Window->List->LineCount(), 2);
}

TEST_F(RewardBagTest, ListsKeepFiftyEntriesAndSkipFreeOnes) {
  std::vector<BagEntry> entries = Entries(60);
  // One entry has key 0 and the other item 0; either marks it as free. Both stand in front, so had
  // they been counted, the first place would not hold key 1.
  entries.insert(entries.begin(), {{0, 0, kRewardItem, 1}, {99, 0, 0, 1}});
  Bag().ReadList(true, entries);
  EXPECT_EQ(Bag().EntryCount, 50);
  EXPECT_EQ(Bag().Places[0].key, 1);
  EXPECT_EQ(Bag().Window->List->LineCount(), 50);
  // Nine characters of name and seven spaces put the X at offset 16.
  EXPECT_EQ(Bag().Window->List->Lines[0], "item40800       X 1");
  // A list without change keeps the places; an empty one empties the bag.
  Bag().ReadList(false, {});
  EXPECT_EQ(Bag().EntryCount, 50);
  Bag().ReadList(true, {});
  EXPECT_EQ(Bag().EntryCount, 0);
  EXPECT_EQ(NoticeTexts().back(), "您没有任何物品");
}

TEST_F(RewardBagTest, HandingOverMovesTheLaterLinesUp) {
  struct Case {
    int32_t key;
    std::vector<int32_t> left;
    const char* notice;
  };
  // Key 9 is not in the bag, so the places stay and no notice comes.
  const Case cases[] = {{3, {1, 2, 4, 5}, "恭喜您领取了item40800*3"},
                        {1, {2, 3, 4, 5}, "恭喜您领取了item40800*1"},
                        {9, {1, 2, 3, 4, 5}, nullptr}};
  for (const Case& c : cases) {
    Bag().ReadList(true, Entries(5));
    const size_t notices = NoticeTexts().size();
    Bag().EntryTaken(c.key);
    EXPECT_EQ(Keys(), c.left) << c.key;
    EXPECT_EQ(Bag().Window->List->LineCount(), int32_t(c.left.size()));
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
    } else {
      EXPECT_EQ(NoticeTexts().size(), notices);
    }
  }
  // Two places with one key both go; the notice names the first one's pieces.
  Bag().ReadList(true, {{7, 0, kRewardItem, 2}, {8, 0, kRewardItem, 1}, {7, 0, kRewardItem, 9}});
  // Both places with key 7 are removed in one call, and the notice gives 2 pieces, not 9 or the
  // sum.
  Bag().EntryTaken(7);
  EXPECT_EQ(Keys(), std::vector<int32_t>{8});
  EXPECT_EQ(NoticeTexts().back(), "恭喜您领取了item40800*2");
}

TEST_F(RewardBagTest, TakingALineSendsItsKeyAtMostOnceInTwoSeconds) {
  Bag().ReadList(true, Entries(3));
  NQV_ListBoxBack& list = *Bag().Window->List;
  const Point at = list.ScreenPos();
  // 10 pixels down to the first line, two whole lines, then 2 pixels into the third, which holds
  // key 3.
  const int32_t line3 = at.y + 10 + 2 * list.LineHeight() + 2;
  list.MouseDown(kLeftButton, at.x + 22, line3);
  // The key follows as four bytes, low byte first. The length 8 is given because the string would
  // otherwise end at the first zero byte.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\xC1\x01\x02\x03\0\0\0\x03", 8)});
  wb_NowTime += 1999;
  list.MouseDown(kLeftButton, at.x + 22, line3);
  EXPECT_TRUE(TakeRequests().empty());
  // A refilled list has no clicked line: a click off the lines sends nothing.
  Bag().ReadList(true, Entries(3));
  // Now two full seconds after the first press, so the wait should no longer be what keeps the
  // click silent.
  wb_NowTime += 1;
  list.MouseDown(kLeftButton, at.x + 2, at.y + 2);
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RewardBagTest, TheRefreshCountdownCountsTheLastSecondAsOne) {
  struct Case {
    uint32_t elapsed;
    const char* text;
  };
  // Whole elapsed seconds are taken from 60: 59001 ms leaves 60 - 59 = 1. At 60000 ms nothing is
  // left, yet 1 is still shown; the ready text starts one millisecond later.
  const Case cases[] = {{0, "刷新时间:60秒"},
                        {59001, "刷新时间:1秒"},
                        {60000, "刷新时间:1秒"},
                        {60001, "刷新时间:可刷新"}};
  for (const Case& c : cases) {
    EXPECT_EQ(NQV_BackFormReciveObj::RefreshText(c.elapsed), c.text) << c.elapsed;
  }
}

TEST_F(RewardBagTest, TheRefreshButtonIsTakenOnceInTwoSeconds) {
  Bag().Window->RefreshClicked();
  EXPECT_EQ(TakeRequests().size(), 1u);
  wb_NowTime += 1999;
  Bag().Window->RefreshClicked();
  EXPECT_EQ(NoticeTexts().back(), "还未到刷新时间");
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(RewardBagTest, OpeningShowsTheWindowClosingHidesItAndKeepsThePlaces) {
  Bag().Open();
  // Drops the refresh request that the first opening sent.
  TakeRequests();
  EXPECT_TRUE(Bag().Window->Visible);
  Bag().ReadList(true, Entries(2));
  Bag().Close();
  EXPECT_NE(MenuHandler->Modal, Bag().Window);
  // The modal place is given up at once, but hiding is checked only after a tick of the window
  // manager.
  MenuHandler->Tick();
  EXPECT_FALSE(Bag().Window->Visible);
  // A refresh tried this early would be refused with a notice, so an unchanged count shows that
  // the second opening does not even try one.
  const size_t notices = NoticeTexts().size();
  Bag().Open();
  EXPECT_TRUE(Bag().Window->Visible);
  EXPECT_EQ(NoticeTexts().size(), notices) << "a later opening asks the server nothing";
  EXPECT_EQ(Bag().Window->List->LineCount(), 2);
}

TEST_F(RewardBagTest, AHandOverOfAnUnknownItemChangesNothing) {
  // Only kRewardItem is defined in SetUp, so key 5 refers to an item without a definition.
  // ReadList still keeps its place.
  Bag().ReadList(true, {{5, 0, kRewardItem + 1, 1}, {6, 0, kRewardItem, 1}});
  const size_t notices = NoticeTexts().size();
  Bag().EntryTaken(5);
  EXPECT_EQ(Keys(), (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(NoticeTexts().size(), notices);
}

TEST_F(RewardBagTest, TheRewardListStopsScrollingBeforeABlankPage) {
  struct Case {
    int32_t entries;
    std::vector<int32_t> firsts;  // after each downward click
  };
  const Case cases[] = {{20, {18, 18}}, {36, {18, 36, 36}}, {10, {0}}};
  for (const Case& c : cases) {
    Bag().ReadList(true, Entries(c.entries));
    NQV_ListBoxBack& list = *Bag().Window->List;
    // The cases share one list, so each is started from the top.
    list.First = 0;
    for (int32_t first : c.firsts) {
      list.ScrollDown();
      EXPECT_EQ(list.First, first) << c.entries;
    }
  }
}

TEST_F(RewardBagTest, FreeingTheBagTakesItsWindowOffTheScreen) {
  Bag().Open();
  // Taken before Free, since Bag() has nothing to read through afterwards.
  const NQV_BackFormReciveObj* window = Bag().Window;
  BackHandle.Free();
  EXPECT_FALSE(MenuHandler->IsRegistered(window));
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

}  // namespace
