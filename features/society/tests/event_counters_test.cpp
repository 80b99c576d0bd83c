// The control bar's event counters, the storage box list and the top-organisation board.
#include "windows/chat/event_counters.h"

#include <gtest/gtest.h>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "features/society/org_ranking_board.h"
#include "ui/wb_menu.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/box_store_list.h"
#include "world/role/own_role.h"
#include "world/scene/events/event_display.h"

namespace {

class EventCountersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleState.Create();
    BattleScreen.Create();
  }
  // The battle state, the role and the windows are globals, so they are freed to keep one test's
  // values out of the next.
  void TearDown() override { FreeAllGlobals(); }
  // Keeps the texts in order and drops their positions; the kill ranking test checks a position
  // itself.
  std::vector<std::string> Texts(uint32_t now) {
    std::vector<std::string> texts;
    for (const CounterText& t : EventCounterTexts(now, 0)) texts.push_back(t.text);
    return texts;
  }
};

TEST_F(EventCountersTest, TheCountdownOfTheTimedSceneRunsToTenThenClears) {
  BattleState->BattleKind = 14;
  BattleState->MapId = 1713300;
  ControlBarEvents& bar = BarEvents();
  bar.countdownMode = 2;
  bar.countdownStamp = 5000;
  bar.flagTables[2][0] = {1, 1, 1};
  for (uint32_t s = 0; s <= 10; ++s)
    EXPECT_EQ(Texts(5000 + s * 1000), std::vector<std::string>{std::to_string(s)});
  // Eleven seconds after the stamp the countdown is over. Asking for the texts also changes the
  // state: the same call resets the mode and switches the flag off, which the next two checks rely
  // on.
  EXPECT_TRUE(Texts(16000).empty());
  EXPECT_EQ(bar.countdownMode, 0);
  EXPECT_EQ(bar.flagTables[2][0].on, 0);
  // The timed text shows for its seconds, then goes.
  bar.timedText = "boss";
  bar.timedSeconds = 2;
  bar.timedStart = 1000;
  // Two seconds from 1000 end at 3000: 2999 is the last millisecond that shows the text, and the
  // call at 3000 also empties it.
  EXPECT_EQ(Texts(2999), std::vector<std::string>{"boss"});
  EXPECT_TRUE(Texts(3000).empty());
  EXPECT_TRUE(bar.timedText.empty());
}

TEST_F(EventCountersTest, TheScoreCountdownShowsOnlyTwelveSeconds) {
  BattleState->BattleKind = 14;
  BattleState->MapId = 211400;
  ControlBarEvents& bar = BarEvents();
  bar.score = 700;
  bar.rankIndex = 2;
  bar.scoreShown = 1;
  bar.countdownStart = 0;
  // Whole seconds since the start are shown, so 12999 still gives 12. At 13000 the countdown goes,
  // while the score line stays.
  EXPECT_EQ(Texts(12999), (std::vector<std::string>{"累积分数:700 ≥900", "12"}));
  EXPECT_EQ(Texts(13000), std::vector<std::string>{"累积分数:700 ≥900"});
}

TEST_F(EventCountersTest, AVacantWarGodPlaceShowsAsVacant) {
  BattleState->BattleKind = 28;
  BattleState->MapId = 1739100;
  // Only the first of the three places is filled; the two without a name must still take a line
  // each.
  BarEvents().warGod[0] = {7, "Li", 30};
  BarEvents().ownWarGod.value = 4;
  EXPECT_EQ(Texts(0),
            (std::vector<std::string>{"第1名:Li(30)", "第2名:从缺", "第3名:从缺", "自 己:4"}));
  // The ranking data is still there, so it is the battle kind that decides whether it shows. With
  // the battle state freed, the result must be empty as well.
  BattleState->BattleKind = 3;
  EXPECT_TRUE(Texts(0).empty());
  BattleState.Free();
  EXPECT_TRUE(Texts(0).empty());
}

// Kind 5 lists the players' kill ranking; kind 25 the schools' one under it too, a row of no
// count or of an unnamed school left out.
TEST_F(EventCountersTest, TheKillRankingsListTheRowsWithACount) {
  Twb_Role& role = wb_Role1.Create();
  // Row 0 is the player's own count and needs no name. The other rows are numbered by their index,
  // so leaving out the empty row 1 does not renumber Li, who stays at 2.
  role.killRanking[0].value = 9;
  role.killRanking[2] = {"Li", 4};
  role.schoolRanking[1] = {25, 7};
  // School 16 has a count but no name to show, and row 3 has a named school but a count of 0; both
  // must be left out.
  role.schoolRanking[2] = {16, 5};
  role.schoolRanking[3] = {25, 0};
  struct Case {
    int32_t kind, scene;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {5, 9606, {"人斩值:9", "2. Li: 4"}},
      {25, 0, {"人斩值:9", "2. Li: 4", "1. 古墓派: 7"}},
  };
  for (const Case& c : cases) {
    BattleState->BattleKind = c.kind;
    BattleState->MapId = c.scene;
    EXPECT_EQ(Texts(0), c.texts) << c.kind;
  }
  // The loop leaves the battle at kind 25, so three texts are expected and the last is the school
  // row.
  const std::vector<CounterText> placed = EventCounterTexts(0, 0);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[2].x, 650);
  EXPECT_EQ(placed[2].y, 364);
}

TEST_F(EventCountersTest, TheStorageBoxListAndTheBoardUseTheSharedList) {
  MenuHandler.Create();
  SelectionList.Create();
  ShowBoxStoreList(0, {});
  EXPECT_EQ(SelectionList->Subtitle, "小型置物箱");
  EXPECT_EQ(SelectionList->Width, 382);
  EXPECT_EQ(SelectionList->Height, 324);
  EXPECT_TRUE(SelectionList->Note.empty());
  // Each window reuses the one SelectionList, so it is closed before the next is shown.
  SelectionList->CloseList();
  ShowBoxStoreList(2, {{10, 0, 0, 3, "Sword"}});
  EXPECT_EQ(SelectionList->Lines, std::vector<std::string>{"Sword                   x 3"});
  EXPECT_EQ(SelectionList->Note, "目前已存放1种物品");
  // Rows count from 1 here. Setting the only item's count to 0 takes it out of the number of
  // stored kinds, so the note drops from 1 to 0.
  RewriteBoxStoreLine(1, {10, 0, 0, 0, "Sword"}, 0);
  EXPECT_EQ(SelectionList->Note, "目前已存放0种物品");
  SelectionList->CloseList();
  ShowOrgRankingBoard({"", "row"});
  EXPECT_EQ(SelectionList->Title, "天下第一帮 - 举荐值排名");
  // An empty row is kept as a line of its own.
  EXPECT_EQ(SelectionList->Lines.size(), 2u);
}

}  // namespace
