// The school command window: the standing checks in their order, the founding conditions and
// the timed poll, the questions' continuations, the tabs and the merge check the status answer
// consumes.
#include "features/society/schools/my_faction_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/society/tests/org_windows_fixture.h"
#include "ui/kit_clock.h"
#include "ui/ports/society_port.h"
#include "ui/text_input_form.h"
#include "ui/wb_edit.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man.h"
#include "world/men/managers/faction_manager.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint16_t kSchool = 120;
constexpr int32_t kOwnMan = 1, kOtherMan = 5;

// Starts each test as the master of school 120, with the timed box registered and the clock at a
// known value. Tests then change the head, the seats, the role or sectStatus to move to another
// standing, and judge a command by the requests, the notice and whether the window stays.
class MyFactionFormTest : public OrgWindowsTest {
 protected:
  void SetUp() override {
    OrgWindowsTest::SetUp();
    FactionManager.Create();
    // The record must exist before School() is called, since School() dereferences what the
    // manager finds.
    FactionManager->AddFaction(kSchool);
    School().head = kOwnMan;
    role().SetSchool(kSchool);
    ASSERT_EQ(role().GetSchool(), kSchool);
    StageTables.Create();
    MenuHandler->AddForm(&TimedOKCancelForm.Create());
    // The clock is global and the timed poll is measured on it, so it starts from a fixed value
    // here and goes back to 0 in TearDown.
    MainLoopClock = 1000;
  }
  void TearDown() override {
    MainLoopClock = 0;
    OrgWindowsTest::TearDown();
  }

  static Twb_Faction& School() {
    return *FactionManager->GetFaction(FactionManager->GetIndexById(kSchool));
  }
  static TVorn_MyFactionForm& Open(uint8_t page = 1) {
    // The window takes its page from the panel as it opens, so the page has to be stored first.
    Panel().sectManage = page;
    TVorn_MyFactionForm::Open();
    return *MyFactionForm;
  }
  // Runs a command in a freshly opened window; what was sent, the last notice (empty for none)
  // and whether the window stayed open.
  struct Outcome {
    std::vector<std::string> sent;
    std::string notice;
    bool open;
  };
  // Runs one command from start to end and cleans up after it, so that calls can follow one
  // another. The page comes from the command number: 203 / 100 opens page 2.
  Outcome Run(int32_t command) {
    // Notices pile up over a test. The count taken beforehand tells a new notice from one left by
    // an earlier command.
    const size_t notices = NoticeTexts().size();
    Open(uint8_t(command / 100)).RunCommand(command);
    Outcome outcome{TakeRequests(), "", bool(MyFactionForm) && MyFactionForm->Visible};
    if (NoticeTexts().size() > notices) outcome.notice = NoticeTexts().back();
    if (MyFactionForm) MyFactionForm->CloseWindow();
    // A question left open is answered with no, and whatever that answer sends is dropped below,
    // so the next Run starts with an empty request list. Other prompts, such as the amount box of
    // 303, are left to the test.
    if (OKCancelForm->Visible) AnswerQuestion(false);
    TakeRequests();
    return outcome;
  }

  // The role that meets every founding condition exactly.
  void MeetFoundingConditions() {
    // Founding needs a role without a school. The school's record stays in the manager; only the
    // role's tie to it is cut.
    role().SetSchool(0);
    StageTables->onlineTime = 24000;
    role().fame = 3000;
    role().worldExp = 3000;
    role().combatExp = 8000000;
    // The three basic skills the founding check looks at, each exactly at the level it asks for.
    for (size_t skill : {5u, 12u, 13u}) role().basicSkills[skill].level = 80;
    role().skills[0] = {0, 1, 0, 10001};
    role().money = 5000000;
    for (int32_t i = 0; i < 10; ++i) role().disciples[size_t(i)].id = 100 + i;
    role().apprenticeSupport = 150;
  }
};

TEST_F(MyFactionFormTest, StandingDecidesWhoMayRunACommand) {
  const std::string kTrainee = "见习生无法使用此指令", kNoRight = "无权使用此指令";
  // A trainee of the members' page.
  FactionManager->sectStatus[0] = 1;
  // With nobody as head, own man is neither master nor seat holder, and sectStatus[0] alone makes
  // him a trainee.
  School().head = 0;
  for (int32_t command : {305, 306, 308}) EXPECT_EQ(Run(command).notice, kTrainee) << command;
  EXPECT_EQ(Run(301).sent, std::vector<std::string>{Raw({161, 9})});
  EXPECT_TRUE(Run(303).open == false && TextInputForm->Visible) << "303 hides and asks";
  // Run dismisses the yes/no box but not this one, so the amount prompt has to be cancelled before
  // the next command.
  CancelNumber();
  EXPECT_EQ(Run(309).notice, "");
  // The same command 309 that a trainee could use is now refused, because the flag says he is
  // already a full member.
  FactionManager->sectStatus[0] = 0;
  EXPECT_EQ(Run(309).notice, "你已经是正式门派人员了");

  // A senior holding post 2 (the second seat of office 2).
  School().head = kOtherMan;
  // The eight seats go in pairs, two to an office: office 2 has indexes 2 and 3, and index 3 is
  // its second seat. This lets him use 202 but not the commands of the other offices.
  School().seats[3] = kOwnMan;
  for (int32_t command : {201, 203, 204}) EXPECT_EQ(Run(command).notice, kNoRight) << command;
  EXPECT_EQ(Run(202).notice, "");
  // The prompt can still be read after Run has answered the question. Eight bytes are four
  // characters here, two bytes each.
  EXPECT_EQ(OKCancelForm->Prompt.substr(0, 8), "寄信给全");
  EXPECT_EQ(Run(102).notice, "你不是掌门人");
  EXPECT_EQ(Run(113).notice, "你不是掌门人");

  // The master may use every seniors' command.
  School().head = kOwnMan;
  // The seat is cleared so that the two commands below pass because he is the master and not
  // because he holds a post.
  School().seats[3] = 0;
  EXPECT_EQ(Run(203).sent, std::vector<std::string>{Raw({161, 23})});
  EXPECT_EQ(Run(201).sent, std::vector<std::string>{Raw({161, 36})});
  // Command 201 and the abdication of 104 send the same request, 161, 36. The panel's pending
  // value sets them apart: 3 here, 4 for abdication.
  EXPECT_EQ(Panel().pendingValue, 3) << "the name list's prompt kind";

  EXPECT_FALSE(Run(304).open) << "the school items list replaces the window";
  School().head = 0;
  // A full member gets through where the trainee above was refused, although neither case has a
  // master.
  EXPECT_EQ(Run(308).sent, std::vector<std::string>{Raw({161, 28})}) << "no master: the votes";

  // Outside a player-founded school only founding is offered.
  role().SetSchool(98);
  // The role's school decides here. The record of school 120 is still loaded, but he no longer
  // belongs to it.
  EXPECT_EQ(Run(301).notice, "你不是任何自创门派的弟子");
}

TEST_F(MyFactionFormTest, InJailOnlyTheMasterMayAbdicate) {
  // The jail check goes by the map own man stands on, so this one assignment puts him in jail for
  // every command below.
  GetOwnMan()->map = 1802;
  const Outcome abdicate = Run(104);
  EXPECT_EQ(abdicate.sent, std::vector<std::string>{Raw({161, 36})});
  EXPECT_EQ(Panel().pendingValue, 4);
  for (int32_t command : {101, 102, 301}) {
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.notice, "在狱中无法执行指令") << command;
    // A refusal in jail sends nothing and leaves the window open.
    EXPECT_TRUE(outcome.sent.empty() && outcome.open) << command;
  }
  // Command 104 passed a moment ago; with another man as head it gets the jail notice like the
  // rest, so the exception belongs to the master and not to the command.
  School().head = kOtherMan;
  EXPECT_EQ(Run(104).notice, "在狱中无法执行指令") << "a member who is not the master";
}

// The founding conditions in their order: each one short by the least step is refused with its
// text, the window staying open; all met exactly sends the poll and, 60 s later, its end.
TEST_F(MyFactionFormTest, FoundingChecksEveryConditionAtItsEdge) {
  // Each case spoils one condition after all have been met, so the notice that appears can only
  // come from that condition.
  const struct {
    const char* notice;
    std::function<void(Twb_Role&)> spoil;
  } cases[] = {
      {"你已经开创过门派了喔", [](Twb_Role&) { FactionManager->sectStatus[1] = 1; }},
      {"你在线时间还不够喔！", [](Twb_Role&) { StageTables->onlineTime = 23999; }},
      {"你已经有门派或师承了！", [](Twb_Role& r) { r.SetSchool(12); }},
      {"名声不足", [](Twb_Role& r) { r.fame = 2999; }},
      {"江湖历练不足", [](Twb_Role& r) { r.worldExp = 2999; }},
      {"实战经验不足", [](Twb_Role& r) { r.combatExp = 7999999; }},
      {"基本内功等级不足", [](Twb_Role& r) { r.basicSkills[5].level = 79; }},
      {"闪躲踪跃等级不足", [](Twb_Role& r) { r.basicSkills[12].level = 79; }},
      {"拆招卸力等级不足", [](Twb_Role& r) { r.basicSkills[13].level = 79; }},
      {"创立门派至少需自创一套武功", [](Twb_Role& r) { r.skills[0].id = 9999; }},
      {"门派设立金需500万", [](Twb_Role& r) { r.money = 4999999; }},
      {"徒弟人数不足", [](Twb_Role& r) { r.disciples[9].id = 0; }},
      {"徒弟支持度不足", [](Twb_Role& r) { r.apprenticeSupport = 149; }},
  };
  for (const auto& c : cases) {
    MeetFoundingConditions();
    // MeetFoundingConditions restores everything else the cases spoil, but not this flag. Left at
    // 1 by the first case, it would go on refusing the later ones.
    FactionManager->sectStatus[1] = 0;
    c.spoil(role());
    const Outcome outcome = Run(101);
    EXPECT_EQ(outcome.notice, c.notice);
    EXPECT_TRUE(outcome.sent.empty() && outcome.open) << c.notice;
  }

  // Needed again because the last case left the support at 149.
  MeetFoundingConditions();
  Open().RunCommand(101);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({161, 31})});
  // The command window has closed and the timed box takes over. Its buttons are hidden, so the
  // player cannot end the poll; it runs out by the clock.
  EXPECT_FALSE(MyFactionForm);
  TVorn_OKCancelForm& box = *TimedOKCancelForm;
  EXPECT_EQ(box.Prompt, "系统已经通知你的徒弟群们，请耐心等候它们的同意权");
  EXPECT_TRUE(box.Visible && box.ShowCountdown);
  EXPECT_FALSE(box.OKButton->Visible || box.CancelButton->Visible);
  // The poll began at clock 1000. This is 59 s into it; the next step of 1001 ms makes 60001 ms,
  // just past the 60 s.
  MainLoopClock += 59000;
  box.Paint();
  EXPECT_TRUE(TakeRequests().empty()) << "the poll still runs";
  MainLoopClock += 1001;
  // The box notices the end while painting. Painting three times shows that the closing request
  // goes out once and not with every frame.
  for (int i = 0; i < 3; ++i) box.Paint();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({161, 33})});
  EXPECT_FALSE(box.Visible);
}

TEST_F(MyFactionFormTest, DonationSendsOnlyWhatTheRoleHolds) {
  role().money = 500;
  // The amount is sent as four bytes, low byte first: 500 is 0xF4, 1, 0, 0, as 244 + 256. Holding
  // exactly 500, he may give it all; 501 is refused with a notice, while 0 and a cancelled prompt
  // end without a word.
  const struct {
    int32_t amount;
    bool ok;
    std::vector<std::string> sent;
    const char* notice;
  } cases[] = {
      {0, true, {}, nullptr},
      {500, true, {Raw({161, 16, 0xF4, 1, 0, 0})}, nullptr},
      {501, true, {}, "金钱不足"},
      {100, false, {}, nullptr},
  };
  for (const auto& c : cases) {
    // The notices of earlier cases are still in the list, so the check compares counts.
    const size_t notices = NoticeTexts().size();
    TVorn_MyFactionForm& window = Open(3);
    window.RunCommand(303);
    EXPECT_FALSE(window.Visible) << "hidden while the amount is asked";
    EXPECT_TRUE(MyFactionForm);
    c.ok ? AnswerNumber(c.amount) : CancelNumber();
    EXPECT_EQ(TakeRequests(), c.sent) << c.amount;
    EXPECT_FALSE(MyFactionForm) << "every answer closes the window";
    EXPECT_EQ(NoticeTexts().size(), notices + (c.notice ? 1 : 0)) << c.amount;
  }
}

TEST_F(MyFactionFormTest, MergeVoteNeedsAnOpenVote) {
  EXPECT_EQ(Run(311).notice, "无并派状态 无法投票");
  EXPECT_TRUE(Run(311).open);
  role().mergeVoteOpen = 1;
  // Both answers are votes and both are sent, 1 for yes and 2 for no. Saying no does not mean
  // withdrawing the question.
  for (const bool ok : {true, false}) {
    Open(3).RunCommand(311);
    EXPECT_TRUE(MyFactionForm->Visible) << "the window stays while asking";
    AnswerQuestion(ok);
    EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({158, 60, ok ? 1 : 2})});
    EXPECT_FALSE(MyFactionForm);
  }
}

TEST_F(MyFactionFormTest, NominationFindsTheNamedSchoolMember) {
  School().head = 0;
  // Puts the first candidate into the school. Bob is known to the player list but stays outside
  // it, which gives him the other refusal, while "Nobody" is not found at all.
  PlayerManager->GetPlayer(PlayerManager->GetIndexById(kOtherMan))->sectId = kSchool;
  const struct {
    const char* name;
    std::vector<std::string> sent;
    const char* notice;
  } cases[] = {
      {"甲", {Raw({161, 27, kOtherMan, 0, 0, 0})}, nullptr},
      {"Nobody", {}, "此人不在线上"},
      {"Bob", {}, "此人非本门派"},
  };
  for (const auto& c : cases) {
    TVorn_MyFactionForm& window = Open(3);
    window.RunCommand(306);
    EXPECT_FALSE(window.Visible);
    // Stops the test before a missing prompt is dereferenced.
    ASSERT_TRUE(ListTextInputForm);
    ListTextInputForm->Editor->SetText(c.name);
    ListTextInputForm->Confirm();
    EXPECT_EQ(TakeRequests(), c.sent) << c.name;
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
    }
    EXPECT_FALSE(MyFactionForm);
  }
  // With a master in place again the vote command 308 is refused. It was let through in the
  // standing test when the school had no head.
  School().head = kOtherMan;
  const Outcome refused = Run(308);
  EXPECT_EQ(refused.notice, "掌门尚在，勿轻举妄动");
  EXPECT_FALSE(refused.open) << "this refusal closes the window";
}

TEST_F(MyFactionFormTest, TabsChangeThePageAndRunNothing) {
  TVorn_MyFactionForm& window = Open(1);
  // Buttons stand in two columns, at x + 58 and x + 169, with rows 35 apart from y + 100. The
  // thirteenth has index 12, which is row 6 in the left column, at y + 310; the place to its right
  // is empty and gives command 0.
  const int32_t x = window.Left, y = window.Top;
  // The master's thirteenth button, 确定并派, alone on its row.
  EXPECT_EQ(window.CommandAt(x + 58, y + 100 + 35 * 6).command, 113);
  EXPECT_EQ(window.CommandAt(x + 169, y + 100 + 35 * 6).command, 0);
  window.MouseDown(kLeftButton, x + 115, y + 65);
  EXPECT_EQ(window.Page, 2);
  window.MouseDown(kLeftButton, x + 256, y + 81);
  EXPECT_EQ(window.Page, 3);
  // The tabs changed the window's own Page to 3, but the panel keeps the 1 it was opened with
  // until the click below, or until the window closes.
  EXPECT_EQ(Panel().sectManage, 1) << "a tab does not store the page";
  // Between the buttons only the page is stored.
  window.MouseDown(kLeftButton, x + 140, y + 100);
  EXPECT_EQ(Panel().sectManage, 3);
  EXPECT_TRUE(TakeRequests().empty());
  // The first members' button, 门派状况, at its label's corner and just outside.
  EXPECT_EQ(window.CommandAt(x + 58, y + 100).command, 301);
  // The label is 64 pixels wide from x + 58, so this is the first pixel past its right edge.
  EXPECT_EQ(window.CommandAt(x + 58 + 64, y + 100).command, 0);
  EXPECT_EQ(window.CommandAt(x + 169, y + 100 + 35 * 5).command, 0) << "page 3 has 11 buttons";
  // The eleventh button has index 10: row 5, left column. A twelfth would stand at the right of
  // it, where the check above finds nothing.
  EXPECT_EQ(window.CommandAt(x + 58, y + 100 + 35 * 5).command, 311);
  window.MouseDown(kLeftButton, x + 58, y + 100);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({161, 9})});
  window.Page = 0;
  EXPECT_EQ(window.CommandAt(x + 58, y + 100).command, 0) << "no page: no buttons";
}

// Command 113 asks for the status; the answer's record is kept through the port and the port's
// close takes the page back to the panel.
TEST_F(MyFactionFormTest, TheMergeCheckIsConsumedByTheStatusAnswer) {
  SocietyPort& port = Reach<SocietyPort>();
  // Command 113 and the plain status command 301 send the same request, 161, 9. This flag is what
  // marks the coming answer as meant for the merge check, so it must be clear before the command
  // and clear again once the record has been kept.
  EXPECT_FALSE(port.WaitingForMerge());
  TVorn_MyFactionForm& window = Open(1);
  window.RunCommand(113);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({161, 9})});
  EXPECT_TRUE(port.WaitingForMerge());
  // A status record is 104 bytes, and the member count is the 16-bit number at offset 65. Its low
  // byte alone makes the count 4.
  std::string record(104, '\0');
  record[65] = 4;
  port.KeepMergeRecord(record);
  EXPECT_EQ(window.Status.memberCount, 4);
  EXPECT_FALSE(port.WaitingForMerge());
  // Keeping the record does not close the window; it stays modal with the status filled in.
  EXPECT_TRUE(window.Visible && MenuHandler->Modal == &window);
  // Page 2 differs from the 1 the panel was given at opening, so finding 2 there after the close
  // proves that closing wrote it back.
  window.Page = 2;
  port.CloseWindow();
  EXPECT_FALSE(MenuHandler->Modal == &window || MenuHandler->IsRegistered(&window))
      << "the closed window leaves the window manager";
  EXPECT_FALSE(MyFactionForm);
  EXPECT_EQ(Panel().sectManage, 2);
  TVorn_MyFactionForm::Open();
  EXPECT_EQ(MyFactionForm->Page, 2) << "the window opens on the page it closed on";
}

}  // namespace
