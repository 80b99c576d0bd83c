// The NPC talk window: which answers of each kind act, what they send and refuse, how the
// encounters and chapters end, and the countdowns' last frame.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "battle/tournaments/championship_menu.h"
#include "features/events/events_answers.h"
#include "features/events/npc_talk.h"
#include "features/trade/rusk_store.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc_record.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/scene/client_switches.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

using Strings = std::vector<std::string>;

// Fixture that opens talks through the events port, as the game does. It names headquarters 2 as
// the one under siege, and its last step in SetUp takes away the requests recorded so far, so a
// test starts with none.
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
    // The window is closed and one tick given so that it is really freed before the base fixture
    // goes. The siege switch is global and is put back for the next test.
    if (NpcTalkWindow) NpcTalkWindow->CloseForm();
    Handler().Tick();
    OrgBattleSwitch = 0;
    ItemUseTest::TearDown();
  }
  // The port takes the data before the value, the other way round from this helper. With a talk
  // still open the port refills that window, so the reference returned may be one the test already
  // holds.
  TVorn_NpcTalk& Open(uint8_t kind, uint8_t value = 0, const std::string& data = "") {
    Reach<EventsPort>().SetTalk(kind, data, value);
    return *NpcTalkWindow;
  }
  // A press on answer line `line` (0-based) of the open window.
  void ClickLine(int32_t line) { ClickLine(*NpcTalkWindow, line); }
  static void ClickLine(TVorn_NpcTalk& talk, int32_t line) {
    talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 213, TVorn_NpcTalk::kTop + 235 + 18 * line);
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
  // The role ids stand on both sides of the staff range: 70 and 401 may join a side, 71 and 400
  // may not. Staff are turned away on the first two lines but go through on the third, and the
  // fourth line closes for everyone.
  const Case cases[] = {{300, 0, 0},     {300, 1, 0},     {300, 2, 9607}, {300, 3, 0},
                        {71, 1, 0},      {400, 1, 0},     {70, 1, 9607},  {401, 1, 9607},
                        {4000, 1, 9607}, {4000, 2, 9607}, {4000, 3, 0}};
  for (const Case& c : cases) {
    role_->SetRoleId(c.ownId);
    // Cleared before each press, or a row that should go nowhere would still show the last row's
    // map.
    Handler().TargetMap = 0;
    TVorn_NpcTalk& talk = Open(2);
    EXPECT_EQ(talk.Title, "贪狼城总坛攻防战时间已到，欲加入何方？");
    EXPECT_EQ(talk.SpeakerName, "总坛看守员");
    ClickLine(c.line);
    EXPECT_TRUE(Closed()) << c.ownId << " line " << c.line;
    EXPECT_EQ(Handler().TargetMap, c.targetMap) << c.ownId << " line " << c.line;
  }
}

TEST_F(NpcTalkTest, TheSiegeSidesRefuseTheHoldersAttackAndPartiesAndNeedAHeadquarters) {
  struct Case {
    uint8_t headquarters;
    uint16_t ownOrg;
    bool party;
    int32_t line;
    int32_t targetMap;
    Strings notices;
  };
  // Headquarters 1 to 8 lead to map 9605 plus their number, so 2 gives 9607 and 8 gives 9613; 0
  // and 9 fall back to 9605. The holder, organisation 6, may defend but not attack. A party is
  // refused on both sides yet may take the third line.
  const Case cases[] = {{2, 5, false, 0, 9607, {}},
                        {2, 6, false, 0, 0, {"守方不能加入攻方"}},
                        {2, 6, false, 1, 9607, {}},
                        {2, 5, true, 0, 0, {"组队不能进入"}},
                        {2, 5, true, 1, 0, {"组队不能进入"}},
                        {2, 5, true, 2, 9607, {}},
                        {1, 5, false, 1, 9606, {}},
                        {8, 5, false, 1, 9613, {}},
                        {0, 0, false, 0, 0, {}},
                        {0, 0, false, 1, 9605, {}},
                        {9, 5, false, 1, 9605, {}}};
  // The own organisation is read from the player record, so the role needs an entry in the player
  // manager before the rows can change it.
  auto* own = PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOwnId));
  Twb_Group group("g", 2);
  for (const Case& c : cases) {
    OrgManager->territories[0] = c.headquarters;
    OrgManager->territories[2] = 6;  // the holder of headquarters 2
    own->orgId = c.ownOrg;
    GetOwnMan()->group = c.party ? &group : nullptr;
    ClearRecords();
    Handler().TargetMap = 0;
    ClickLine(Open(2), c.line);
    EXPECT_TRUE(Closed());
    const std::string what = std::to_string(c.headquarters) + " " + std::to_string(c.ownOrg) +
                             (c.party ? " party " : " ") + std::to_string(c.line);
    EXPECT_EQ(Handler().TargetMap, c.targetMap) << what;
    EXPECT_EQ(Notices(), c.notices) << what;
  }
  // The group lives on this test's stack, so the own man must let go of it before the test
  // returns.
  GetOwnMan()->group = nullptr;
}

TEST_F(NpcTalkTest, TheKeeperActsOnAHitLineOnlyAndRefusesAScheduleNotYetOpen) {
  struct ScheduleLog final : SocietyPort {
    void ShowSchedule(const std::string& data) override { shown.push_back(data); }
    Strings shown;
  };
  // The layer takes ownership of the answer and hands back a reference, through which the test
  // reads what the window passed to the port.
  ScheduleLog& schedules = LayerAnswer<SocietyPort>(std::make_unique<ScheduleLog>());
  TVorn_NpcTalk& talk = Open(1, 0, "schedule");
  // A press outside the lines neither closes the talk nor acts, and a second one shows that the
  // first left nothing half done.
  talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 10, TVorn_NpcTalk::kTop + 10);
  talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 10, TVorn_NpcTalk::kTop + 10);
  EXPECT_FALSE(Closed()) << "misses change nothing";
  EXPECT_TRUE(Sent().empty());
  // With the siege switch at 0 the first line is refused with a notice and the talk still closes.
  // Once the switch is 1, the same line hands the talk's data to the society port.
  ClickLine(0);
  EXPECT_EQ(Notices(), Strings{"尚未开放"});
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(schedules.shown.empty());

  OrgBattleSwitch = 1;
  ClearRecords();
  Open(1, 0, "schedule");
  ClickLine(0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(schedules.shown, Strings{"schedule"}) << "the talk's data";
  EXPECT_TRUE(Closed());
  Open(1, 0, "schedule");
  ClickLine(1);
  EXPECT_EQ(schedules.shown.size(), 1u) << "the second line only closes";
  EXPECT_TRUE(Closed());
}

TEST_F(NpcTalkTest, AnEncounterSendsTheReactionOnceAndShowsTheServersOutcome) {
  TVorn_NpcTalk& talk = Open(6, 2);
  EXPECT_EQ(talk.Title, "有位大胡子路人以不友善的眼神瞟你。");
  ASSERT_EQ(talk.Choices.size(), 4u);
  EXPECT_EQ(talk.Choices[0], "1.走过去质问他要做什么。");
  EXPECT_FALSE(talk.NextButton->Visible);
  // Beside and below the lines, before any hit: nothing.
  talk.MouseDown(kLeftButton, TVorn_NpcTalk::kLeft + 600, TVorn_NpcTalk::kTop + 235);
  // The encounter has four answers, 0 to 3, so this press lands just below the last one.
  ClickLine(4);
  EXPECT_TRUE(Sent().empty());
  ClickLine(2);
  EXPECT_EQ(Sent(), Strings{"9E 36 03"});
  EXPECT_EQ(talk.Choices, Strings{"跟路人一言不合打起架来。"}) << "the server's outcome 2";
  EXPECT_TRUE(talk.NextButton->Visible);
  // Answering stops the countdown, so the outcome can be read without the window closing over it.
  EXPECT_EQ(talk.TimerRunning, 0);
  ClickLine(0);
  EXPECT_TRUE(Sent().empty()) << "later clicks send nothing";

  wb_NowTime += 5000;
  Open(9, 4);  // a second encounter refills this window
  // A refill takes over the new value, answers and start time but keeps the kind the window was
  // created with: 6 stays, though 9 was asked for.
  EXPECT_EQ(talk.TalkKind, 6);
  EXPECT_EQ(talk.Value, 4);
  EXPECT_EQ(talk.Choices.size(), 4u);
  EXPECT_FALSE(talk.NextButton->Visible);
  EXPECT_EQ(talk.TimerRunning, 1);
  EXPECT_EQ(talk.StartTime, wb_NowTime);
}

TEST_F(NpcTalkTest, TheOutcomeShownIsTheServersNumberAndNoneOutsideOneToFour) {
  struct Case {
    uint8_t kind, outcome;
    Strings shown;
  };
  // Outcomes 0 and 5 lie outside the four texts and leave the window without lines. The Next
  // button still appears, so the player can get out.
  const Case cases[] = {{7, 1, {"接招闪躲失败，被有毒暗器所伤，中毒。"}},
                        {16, 4, {"只是被路人踩倒了。(什么事都没发生)"}},
                        {9, 0, {}},
                        {9, 5, {}}};
  for (const Case& c : cases) {
    TVorn_NpcTalk& talk = Open(c.kind, c.outcome);
    ClickLine(3);
    EXPECT_EQ(Sent(), Strings{"9E 36 04"});
    EXPECT_EQ(talk.Choices, c.shown) << int(c.kind) << " " << int(c.outcome);
    EXPECT_TRUE(talk.NextButton->Visible);
    // The window has to be gone before the next row, since an open one would be refilled and keep
    // the old row's kind.
    talk.CloseForm();
    Handler().Tick();
  }
}

// The talk is modal while it is open, but closing it gives up modality for itself alone. Here a
// question has taken over in the meantime and must stay modal.
TEST_F(NpcTalkTest, ClosingLeavesAnotherWindowsModalityAlone) {
  TVorn_NpcTalk& talk = Open(5);
  EXPECT_EQ(Handler().Modal, &talk);
  EXPECT_EQ(Handler().Focus, &talk);
  Handler().SetModal(1, OKCancelForm.get());
  talk.CloseForm();
  EXPECT_EQ(Handler().Modal, OKCancelForm.get());
  Handler().SetModal(0, nullptr);
}

TEST_F(NpcTalkTest, ARefillShowsTheWindowTheMerchantsQuestionHid) {
  TVorn_NpcTalk& talk = Open(5);
  ClickLine(1);
  ASSERT_FALSE(talk.Visible);
  // The addresses are compared to show that the hidden window was used again and no second one was
  // made.
  EXPECT_EQ(&Open(5), &talk);  // the question's dismissal leaves the refilled talk open
  EXPECT_TRUE(talk.Visible);
}

// Value is the page counted from 0, and there is one page for each entry in Choices. Kind 27 has
// three: two presses reach page 2 and the third ends the chapter, with a request where 17 and 30
// open a menu.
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
    // The menu must be closed before the next row, because a chapter does not end while one is
    // open.
    CloseChampionshipMenu();
  }
}

// Kind 30 has two pages. The first press reaches page 1; the next two try to end the chapter, find
// the menu open and change nothing.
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
  // Limits are in milliseconds: three minutes for the chapters and five for an encounter. Running
  // out is reported for kinds 30 and 17, while 27 and 9 close without a request.
  const Case cases[] = {
      {30, 180000, {"9B 1C 02 07"}}, {27, 180000, {}}, {17, 180000, {"9B 1C 02 01"}},
      {9, 300000, {}}};
  for (const Case& c : cases) {
    wb_NowTime = 100000;
    Open(c.kind);
    // Exactly at the limit the talk is still open; it takes one millisecond more. The clock is set
    // back for each row, so the start time is known.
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
  // The name is centred on x 102 at 3.4 pixels for each byte: four bytes give 13.6, rounded to 14.
  EXPECT_EQ(talk.NameX, TVorn_NpcTalk::kLeft + 102 - 14);
  ClickLine(0);
  EXPECT_EQ(SentHeads(2), Strings{"57 03"});
  EXPECT_EQ(Panel().pendingValue, 58204);
  EXPECT_TRUE(Closed());

  Panel().pendingValue = 0;
  Panel().lastItemByte = 7;
  Open(5);
  // The second answer hides the talk and does not close it; confirming the question then sends
  // both requests, in this order, and closes it. The first answer sends its request at once.
  ClickLine(1);
  EXPECT_FALSE(NpcTalkWindow->Visible) << "hidden under the question";
  EXPECT_EQ(OKCancelForm->Prompt, "确定现在要呼叫商人购买物品？");
  OKCancelForm->Confirm();
  EXPECT_EQ(SentHeads(3), (Strings{"A3 0F 01", "09 24 00"}));
  EXPECT_EQ(Panel().pendingValue, 58204);
  EXPECT_TRUE(RuskStore) << "the shop record waits for the goods";
  EXPECT_TRUE(Closed());
}

// The NPC table the speakers come from; its first record stands in for an id it lacks.
class NpcTalkSpeakerTest : public NpcTalkTest {
 protected:
  void SetUp() override {
    NpcTalkTest::SetUp();
    // The figures are chosen for their edges: 0 means no figure, 1 is the lowest that counts, and
    // the larger ones are ordinary.
    std::vector<NpcRecord> records = {Record(1, "First", 1001), Record(58098, "Elder", 1200),
                                      Record(58120, "Youth", 0), Record(58144, "Lad", 1),
                                      Record(39014, "Trader", 1300)};
    std::string file;
    for (NpcRecord& r : records) {
      // The loader expects records in their scrambled form, so each one is scrambled in place
      // before its bytes go into the file.
      ScrambleNpcRecord(r);
      file.append(reinterpret_cast<const char*>(r.bytes.data()), NpcRecord::kSize);
    }
    dir_.Write("dat/Npc3.Dat", file);
    // The data folder is global. It points to the test's folder just for the load and is put back
    // at once, so later reads are not redirected.
    const std::string savedRoot = DataRoot;
    DataRoot = dir_.Path();
    NpcTable.Create().LoadNpcTable(1);
    DataRoot = savedRoot;
    // Look 17 and the name Hero are what the tests expect when the player is the speaker.
    GetOwnMan()->SetLook(17);
    PlayerManager->GetPlayer(PlayerManager->AddPlayer(kOwnId))->name = "Hero";
  }
  // Builds a plain record: the number low byte first, the name as a length byte followed by its
  // characters, and the figure number. The length has to fit in one byte.
  static NpcRecord Record(uint16_t number, const std::string& name, uint16_t figure) {
    NpcRecord r;
    StoreLe16(r.bytes.data(), number);
    r.bytes[NpcRecord::kNameAt] = uint8_t(name.size());
    name.copy(reinterpret_cast<char*>(r.bytes.data()) + NpcRecord::kNameAt + 1, name.size());
    StoreLe16(r.bytes.data() + NpcRecord::kPictureAt, figure);
    return r;
  }
  TempDir dir_;
};

TEST_F(NpcTalkSpeakerTest, TheSpeakerIsTheNpcTheKeeperTheMerchantThePlayerOrNoOne) {
  struct Case {
    uint8_t kind;
    uint16_t npc;
    std::string name;
    int32_t figure;
  };
  // An id the table lacks speaks as its record 0, the file's first record as read.
  const NpcRecord& first = NpcTable->Record(0);
  ASSERT_GE(first.Picture(), 1);
  // Kinds 1, 2 and 5 replace the name but keep the NPC's figure, and encounters such as 9 and 16
  // use the player for both. In chapter 17 an NPC with figure 0 gives way to the player, while in
  // kind 4 it still speaks; id 65535 means no speaker.
  const Case cases[] = {
      {0, 58098, "Elder", 1200},
      {4, 58120, "Youth", 0},
      {3, 99, first.Name(), first.Picture()},
      {1, 58098, "总坛看守员", 1200},
      {2, 58120, "总坛看守员", 0},
      {5, 58098, "商人", 1200},
      {9, 58098, "Hero", 17},
      {16, 99, "Hero", 17},
      {17, 58098, "Elder", 1200},
      {17, 58120, "Hero", 17},
      {19, 58144, "Lad", 1},
      {40, 99, first.Name(), first.Picture()},
      {23, 65535, "", -1}};
  for (const Case& c : cases) {
    // The talk is built directly, so SetSpeaker gets the id of the row and not the panel's current
    // NPC.
    TVorn_NpcTalk talk(c.kind);
    talk.SetSpeaker(c.npc);
    EXPECT_EQ(talk.SpeakerName, c.name) << int(c.kind) << " " << c.npc;
    EXPECT_EQ(talk.FigureNumber, c.figure) << int(c.kind) << " " << c.npc;
    EXPECT_EQ(talk.FacePicture, -1) << "no face number, no face";
    EXPECT_EQ(talk.NameX, TVorn_NpcTalk::kLeft + 102 - int32_t(std::lround(3.4 * c.name.size())));
    EXPECT_EQ(talk.NameY, TVorn_NpcTalk::kTop + 211);
  }
}

TEST_F(NpcTalkSpeakerTest, TheMerchantIsNpc39014AndTheOthersThePanelsCurrentNpc) {
  Panel().pendingValue = 58098;
  EXPECT_EQ(Open(5).FigureNumber, 1300);
  // Without closing and ticking, the second Open would refill the merchant's window, which keeps
  // its kind.
  NpcTalkWindow->CloseForm();
  Handler().Tick();
  EXPECT_EQ(Open(0).FigureNumber, 1200);
}

TEST_F(NpcTalkSpeakerTest, ASecondPageSpeaksAsItsOwnNpc) {
  TVorn_NpcTalk& talk = Open(17);  // pages spoken by 58098, 58120, 0, ...
  EXPECT_EQ(talk.SpeakerName, "Elder");
  // Turning the page looks the speaker up again. 58120 has figure 0, so the player takes over name
  // and figure for this page.
  talk.NextPage();
  EXPECT_EQ(talk.SpeakerName, "Hero") << "a figureless speaker is the player";
  talk.NextPage();
  EXPECT_EQ(talk.SpeakerName, NpcTable->Record(0).Name()) << "id 0 is not in the table";
}

// Service 47 and the battlefield talk of kinds 3 and 4.
class NpcTalkBattlefieldTest : public NpcTalkSpeakerTest {
 protected:
  void SetUp() override {
    NpcTalkSpeakerTest::SetUp();
    BattleScreen.Create();
  }
  void TearDown() override {
    // The tests lend the own man a group from their own stack. It is gone by now, so the pointer
    // is dropped before the base fixture works on the man.
    GetOwnMan()->group = nullptr;
    NpcTalkSpeakerTest::TearDown();
  }
  // The field-action requests' bytes through the side byte (which tells the join from the
  // watch), the other requests whole.
  Strings Requests() {
    Strings requests;
    for (const std::string& hex : Sent()) {
      // Eleven bytes written as two digits and a blank, less the last blank, make 32 characters.
      // Requests with another code are kept whole.
      requests.push_back(hex.rfind("30 ", 0) == 0 ? hex.substr(0, 3 * 11 - 1) : hex);
    }
    return requests;
  }
};

TEST_F(NpcTalkBattlefieldTest, Service47OpensTheRunningBattleTheFieldsWordsOrTheBattleAtOnce) {
  struct Case {
    uint8_t state;
    bool pass;
    int32_t kind;  // the window opened, 0 none
    size_t fieldRequests;
  };
  // A running battle, state 1, opens kind 3 with or without the pass. In state 0 the pass decides:
  // without it come the words of kind 4, with it a request and no window. State 2 does nothing.
  const Case cases[] = {{1, false, 3, 0}, {1, true, 3, 0}, {0, false, 4, 0},
                        {0, true, 0, 1},  {2, false, 0, 0}};
  for (const Case& c : cases) {
    BattleScreen->TalkMode = c.state;
    if (c.pass) Give(53071);
    Reach<EventsPort>().OpenNpcTalk(58098);
    // The NPC is remembered even when no window opens for it.
    EXPECT_EQ(Panel().pendingValue, 58098);
    EXPECT_EQ(NpcTalkWindow ? NpcTalkWindow->TalkKind : 0, c.kind) << int(c.state) << c.pass;
    if (NpcTalkWindow) {
      EXPECT_EQ(NpcTalkWindow->SpeakerName, "Elder");
    }
    EXPECT_EQ(Sent().size(), c.fieldRequests) << int(c.state) << c.pass;
    if (NpcTalkWindow) NpcTalkWindow->CloseForm();
    Handler().Tick();
    // The pass is taken away again, or the rows after it would be judged as if they carried one.
    if (c.pass) role_->RemoveItem(53071, 0, 0, 0);
  }
}

// Unlike SetTalk, which refills an open window, OpenNpcTalk is ignored while one is open: neither
// the remembered NPC nor the speaker changes.
TEST_F(NpcTalkBattlefieldTest, AnOpenTalkTakesNoSecondNpc) {
  Reach<EventsPort>().OpenNpcTalk(58098);
  Reach<EventsPort>().OpenNpcTalk(58120);
  EXPECT_EQ(Panel().pendingValue, 58098);
  EXPECT_EQ(NpcTalkWindow->SpeakerName, "Elder");
}

TEST_F(NpcTalkBattlefieldTest, TheFieldsWordsCloseOnTheNextButton) {
  Reach<EventsPort>().OpenNpcTalk(58098);
  TVorn_NpcTalk& talk = *NpcTalkWindow;
  EXPECT_EQ(talk.Title, "这里是我们明教护坛五行旗的战场，机关重重，小心了...");
  EXPECT_TRUE(talk.Choices.empty());
  EXPECT_TRUE(talk.NextButton->Visible);
  // Kind 4 has no answers and a single page, so the first press on Next ends it, without a
  // request.
  talk.NextPage();
  EXPECT_TRUE(Closed());
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NpcTalkBattlefieldTest, TheRunningBattleIsJoinedWatchedOrLeftAndPartiesAreRefused) {
  struct Case {
    int32_t line;
    bool party;
    Strings requests;
    Strings notices;
  };
  // The last byte is the side: 08 joins and 06 watches. A party is refused for joining but may
  // watch, and the third line leaves without a request.
  const Case cases[] = {{0, false, {"30 00 00 00 00 01 01 01 07 00 08"}, {}},
                        {0, true, {}, {"组队不能进入"}},
                        {1, false, {"30 00 00 00 00 01 01 01 07 00 06"}, {}},
                        {1, true, {"30 00 00 00 00 01 01 01 07 00 06"}, {}},
                        {2, false, {}, {}}};
  Twb_Group group("g", 2);
  BattleScreen->TalkMode = 1;
  for (const Case& c : cases) {
    GetOwnMan()->group = c.party ? &group : nullptr;
    ClearRecords();
    Reach<EventsPort>().OpenNpcTalk(58098);
    ASSERT_TRUE(NpcTalkWindow);
    EXPECT_EQ(NpcTalkWindow->Title, "光明顶战役开战中，想加入吗？");
    ClickLine(c.line);
    EXPECT_TRUE(Closed()) << c.line << c.party;
    EXPECT_EQ(Requests(), c.requests) << c.line << c.party;
    EXPECT_EQ(Notices(), c.notices) << c.line << c.party;
  }
}

// The roadside fight of kind 6's outcome 2 on battle map 14015.
class NpcTalkFightTest : public NpcTalkBattlefieldTest {
 protected:
  // The limits archive's entry of the map: the first record's bytes 16 and 17 as given.
  void WriteLimits(uint8_t byte16, uint8_t byte17) {
    // Two zeroed records are written and the first is marked, so a reader that took the second
    // would find zeros. The entry is named after the map.
    std::string records(2 * TLUMEK::kLimitRecordSize, '\0');
    records[16] = char(byte16);
    records[17] = char(byte17);
    dir_.Write("rol/Lim.mrg", MrgWriter().Add("14015", records).Build());
    BattleScreen->SetDataFolder(dir_.Path());
  }
  // The field action's bytes through its ground (code, opponent, s1, s2, opponent is a man,
  // battle kind, field kind, side, ground).
  Strings FieldAction() {
    Strings heads;
    // Fifteen bytes as hex text with blanks between them make 44 characters.
    for (const std::string& hex : Sent()) heads.push_back(hex.substr(0, 3 * 15 - 1));
    return heads;
  }
};

TEST_F(NpcTalkFightTest, TheFightTakesTheMapsFlagByteAndAMonstersSide) {
  struct Case {
    uint8_t byte16, byte17;
    bool monster;
    const char* request;
  };
  // Byte 16 is passed on as the field kind, and byte 17 has no effect. A field kind of 1 gives
  // side 03 whoever is met; otherwise a monster gives 02 and an NPC 00. The ground is map 14015,
  // 0x36BF, sent as BF 36 00 00.
  const Case cases[] = {
      {0, 0, false, "30 00 00 00 00 01 01 00 03 00 00 BF 36 00 00"},
      {1, 0, false, "30 00 00 00 00 01 01 00 03 01 03 BF 36 00 00"},
      {0, 1, false, "30 00 00 00 00 01 01 00 03 00 00 BF 36 00 00"},
      {0, 0, true, "30 00 00 00 00 01 01 00 03 00 02 BF 36 00 00"},
      {1, 0, true, "30 00 00 00 00 01 01 00 03 01 03 BF 36 00 00"},
      {4, 0, false, "30 00 00 00 00 01 01 00 03 04 00 BF 36 00 00"}};
  Rusk_Objects.Create();
  for (const Case& c : cases) {
    WriteLimits(c.byte16, c.byte17);
    Rusk_Objects->Items[0].Kind = c.monster ? TRusk_Object::kMonster : TRusk_Object::kNpc;
    // Cleared for each row, so that the check at its end proves this row's request and not an
    // earlier one's.
    SceneCtrl->battleRequestPending = false;
    TVorn_NpcTalk& talk = Open(6, 2);
    ClickLine(0);
    // Takes away the encounter's own reaction request, so that what is read after NextPage is the
    // fight's request alone.
    Sent();
    talk.NextPage();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(FieldAction(), Strings{c.request}) << int(c.byte16) << int(c.byte17) << c.monster;
    EXPECT_TRUE(SceneCtrl->battleRequestPending);
  }
}

TEST_F(NpcTalkFightTest, OnlyTheFirstSceneAndItsFightingOutcomeFight) {
  struct Case {
    uint8_t kind, outcome;
  };
  // Each row misses the fight by one condition: kind 6 with another outcome than 2, or outcome 2
  // in another encounter. The reaction is still sent, but Next just closes the window.
  const Case cases[] = {{6, 1}, {6, 3}, {6, 4}, {7, 2}, {16, 2}};
  for (const Case& c : cases) {
    TVorn_NpcTalk& talk = Open(c.kind, c.outcome);
    ClickLine(1);
    EXPECT_EQ(Sent(), Strings{"9E 36 02"});
    talk.NextPage();
    EXPECT_TRUE(Closed()) << int(c.kind) << " " << int(c.outcome);
    EXPECT_TRUE(Sent().empty()) << int(c.kind) << " " << int(c.outcome);
  }
}

}  // namespace
