// The NPC talk window: which answers of each kind act, what they send and refuse, how the
// encounters and chapters end, and the countdowns' last frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "battle/tournaments/championship_menu.h"
#include "features/events/events_answers.h"
#include "features/events/npc_talk.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/managers/org_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"

namespace {

using Strings = std::vector<std::string>;

class NpcTalkTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    InstallEventsAnswers();
    OrgManager.Create();
    OrgManager->territories[0] = 2;  // headquarters 2
    Sent();
  }
  void TearDown() override {
    if (NpcTalkWindow) NpcTalkWindow->CloseForm();
    Handler().Tick();
    OrgBattleSwitch = 0;
    ItemUseTest::TearDown();
  }
  TVorn_NpcTalk& Open(uint8_t kind, uint8_t value = 0, const std::string& data = "") {
    Reach<EventsPort>().SetTalk(kind, data, value);
    return *NpcTalkWindow;
  }
  // A press on answer line `line` (0-based) of the open window.
  void ClickLine(int32_t line) {
    NpcTalkWindow->MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 213,
                             TVorn_NpcTalk::kTop + 235 + 18 * line);
  }
  // Whether the window closed (its free waits for the manager's next tick).
  bool Closed() {
    Handler().Tick();
    return !NpcTalkWindow;
  }
};

TEST_F(NpcTalkTest, AStaffRoleOnlyClosesOnTheSiegeSidesAndOthersGoToTheWarMap) {
  struct Case {
    int32_t ownId;
    int32_t line;
    int32_t targetMap;
  };
  const Case cases[] = {{300, 0, 0},    {300, 1, 0},    {300, 2, 9607}, {300, 3, 0},
                        {4000, 1, 9607}, {4000, 2, 9607}, {4000, 3, 0}};
  for (const Case& c : cases) {
    role_->SetRoleId(c.ownId);
    Handler().TargetMap = 0;
    TVorn_NpcTalk& talk = Open(2);
    EXPECT_EQ(talk.Title, "贪狼城总坛攻防战时间已到，欲加入何方？");
    EXPECT_EQ(talk.SpeakerName, "总坛看守员");
    ClickLine(c.line);
    EXPECT_TRUE(Closed()) << c.ownId << " line " << c.line;
    EXPECT_EQ(Handler().TargetMap, c.targetMap) << c.ownId << " line " << c.line;
  }
}

TEST_F(NpcTalkTest, TheKeeperActsOnAHitLineOnlyAndRefusesAScheduleNotYetOpen) {
  TVorn_NpcTalk& talk = Open(1, 0, "schedule");
  talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 10, TVorn_NpcTalk::kTop + 10);
  talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 10, TVorn_NpcTalk::kTop + 10);
  EXPECT_FALSE(Closed()) << "misses change nothing";
  EXPECT_TRUE(Sent().empty());
  ClickLine(0);
  EXPECT_EQ(Notices(), Strings{"尚未开放"});
  EXPECT_TRUE(Closed());
}

TEST_F(NpcTalkTest, AnEncounterSendsTheReactionOnceAndShowsTheServersOutcome) {
  TVorn_NpcTalk& talk = Open(6, 2);
  EXPECT_EQ(talk.Title, "有位大胡子路人以不友善的眼神瞟你。");
  ASSERT_EQ(talk.Choices.size(), 4u);
  EXPECT_EQ(talk.Choices[0], "1.走过去质问他要做什么。");
  EXPECT_FALSE(talk.NextButton->Visible);
  // Between the lines, before any hit: nothing.
  talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 600, TVorn_NpcTalk::kTop + 235);
  EXPECT_TRUE(Sent().empty());
  ClickLine(2);
  EXPECT_EQ(Sent(), Strings{"9E 36 03"});
  EXPECT_EQ(talk.Choices, Strings{"跟路人一言不合打起架来。"}) << "the server's outcome 2";
  EXPECT_TRUE(talk.NextButton->Visible);
  EXPECT_EQ(talk.TimerRunning, 0);
  ClickLine(0);
  EXPECT_TRUE(Sent().empty()) << "later clicks send nothing";
}

TEST_F(NpcTalkTest, ChaptersEndInTheChampionshipMenuExceptKind27WhichReportsItsEnd) {
  struct Case {
    uint8_t kind;
    int32_t pages;
    Strings sent;
    int32_t menuKind;  // 0 none
  };
  const Case cases[] = {{27, 3, {"9B 1C 02 05"}, 0}, {17, 5, {}, 3}, {30, 2, {}, 19}};
  for (const Case& c : cases) {
    TVorn_NpcTalk& talk = Open(c.kind);
    ASSERT_EQ(int32_t(talk.Choices.size()), c.pages);
    for (int32_t page = 1; page < c.pages; ++page) {
      talk.NextPage();
      EXPECT_EQ(talk.Value, page);
    }
    talk.NextPage();
    EXPECT_TRUE(Closed()) << int(c.kind);
    EXPECT_EQ(Sent(), c.sent) << int(c.kind);
    EXPECT_EQ(ChampionshipMenu ? ChampionshipMenu->Kind : 0, c.menuKind) << int(c.kind);
    CloseChampionshipMenu();
  }
}

TEST_F(NpcTalkTest, AnOpenChampionshipMenuKeepsTheChapterOnItsLastPage) {
  ChampionshipMenuWindow();
  TVorn_NpcTalk& talk = Open(30);
  talk.NextPage();
  talk.NextPage();
  talk.NextPage();
  EXPECT_FALSE(Closed());
  EXPECT_EQ(talk.Value, 1);
  CloseChampionshipMenu();
}

TEST_F(NpcTalkTest, CountdownsEndAtTheFirstFrameAfterTheirTime) {
  struct Case {
    uint8_t kind;
    uint32_t limit;
    Strings sent;
  };
  const Case cases[] = {
      {30, 180000, {"9B 1C 02 07"}}, {27, 180000, {}}, {17, 180000, {"9B 1C 02 01"}},
      {9, 300000, {}}};
  for (const Case& c : cases) {
    wb_NowTime = 100000;
    Open(c.kind);
    wb_NowTime += c.limit;
    Frame();
    EXPECT_FALSE(Closed()) << int(c.kind);
    EXPECT_TRUE(Sent().empty());
    wb_NowTime += 1;
    Frame();
    EXPECT_TRUE(Closed()) << int(c.kind);
    EXPECT_EQ(Sent(), c.sent) << int(c.kind);
  }
}

TEST_F(NpcTalkTest, TheMerchantRestsOrIsCalledAfterTheConfirmation) {
  TVorn_NpcTalk& talk = Open(5);
  EXPECT_EQ(talk.SpeakerName, "商人");
  EXPECT_EQ(talk.NameX, TVorn_NpcTalk::kLeft + 102 - 14);
  ClickLine(0);
  EXPECT_EQ(SentHeads(2), Strings{"57 03"});
  EXPECT_EQ(Panel().pendingValue, 58204);
  EXPECT_TRUE(Closed());

  Panel().pendingValue = 0;
  Panel().lastItemByte = 7;
  Open(5);
  ClickLine(1);
  EXPECT_FALSE(NpcTalkWindow->Visible) << "hidden under the question";
  EXPECT_EQ(OKCancelForm->Prompt, "确定现在要呼叫商人购买物品？");
  OKCancelForm->Confirm();
  EXPECT_EQ(SentHeads(3), (Strings{"A3 0F 01", "09 24 00"}));
  EXPECT_EQ(Panel().pendingValue, 58204);
  EXPECT_TRUE(Closed());
}

}  // namespace
