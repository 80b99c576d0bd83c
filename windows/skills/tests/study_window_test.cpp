// The study window: the 精 a point costs, how many points a number study counts, the gap
// between requests, the learning check that literacy skips, the close held by an unanswered
// request, leaving by walking away, a study result for a new art, the delayed and the fast
// study, the thumbs, and the NPC teacher's opening.
#include "windows/skills/study_window.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/skills_answers.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

using namespace std::string_literals;

constexpr uint16_t kArt = 1003, kLiteracy = 55555;
constexpr int32_t kTeacher = 0x0102;

// The main window's delayed-study flag and the stage controller's end of fast spending.
struct StudyShell : ShellPort {
  bool DelayedStudy() const override { return delayed; }
  void HandleQuickPointsEnded() override { ++ended; }
  bool delayed = false;
  int ended = 0;
};

class StudyWindowTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    shell = &LayerAnswer<ShellPort>(std::make_unique<StudyShell>());
    if (!Cursor) Cursor.Create();
    wb_NowTime = 100000;
    role = &wb_Role1.Create();
    ManManager.Create(4000).AddOwnMan();
    notices_->studyWindow = true;
    // Learning 1003 wants a castrated role; literacy's record would refuse just the same.
    for (uint16_t art : {kArt, kLiteracy}) {
      Bytes record;
      record.U8(0).U16(art).U8(0).U16(0).U8(3).U16(0x8000).U16(0x7FFF).Zeros(86 - 11);
      SkillData().Learns.push_back(KFLearnRec::FromBytes(record));
    }
    OpenStudyWindow({{"Palm", kArt, 50}, {"Letters", kLiteracy, 100}}, kTeacher, "Old", 0);
    StudyWindow->ShowOwnSkills(0);
    TakeSent();
  }
  TVorn_StudyWugon& Window() { return *StudyWindow; }
  // [94][teacher:2][skill:2][points:2] before the sequence value and the check byte.
  static std::string Study(uint16_t skill, uint16_t points) {
    return Bytes().U8(94).U16(kTeacher).U16(skill).U16(points);
  }
  std::vector<std::string> SentHeads(size_t bytes) {
    std::vector<std::string> heads;
    for (const std::string& r : TakeSent()) heads.push_back(r.substr(0, bytes));
    return heads;
  }

  Twb_Role* role = nullptr;
  StudyShell* shell = nullptr;
};

TEST(StudyCost, TwentyLessHalfTheComprehensionAtLeastTwo) {
  for (auto [insight, cost] : {std::pair{0, 20}, {10, 15}, {37, 2}, {38, 2}, {255, 2}})
    EXPECT_EQ(StudyPointCost(uint8_t(insight)), cost) << insight;
}

TEST(StudyThumb, FollowsTheFirstVisibleRow) {
  for (auto [first, count, top] : {std::tuple{0, 8, 177}, {0, 9, 177}, {1, 9, 307}, {5, 18, 242}})
    EXPECT_EQ(StudyThumbTop(first, count), top) << first << "/" << count;
}

TEST_F(StudyWindowTest, ANumberStudyCountsThePointsTheJingPaysFor) {
  role->castrated = 1, role->studyPoints = 10, role->insight = 10, role->jing = 45;
  Window().SelectTeachRow(0);
  Window().StudyPoints(10);
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(kArt, 3)});
  EXPECT_EQ(Window().counted, 3);
  EXPECT_FALSE(Window().ready);
}

TEST_F(StudyWindowTest, DoubleClicksWithinHalfASecondSendOneRequest) {
  role->castrated = 1, role->studyPoints = 10, role->jing = 100;
  Window().SelectTeachRow(0);
  wb_NowTime += 1000;
  Window().StudyOnePoint();
  wb_NowTime += 400;
  Window().StudyOnePoint();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(kArt, 1)});
}

TEST_F(StudyWindowTest, LiteracySkipsItsLearningCondition) {
  role->studyPoints = 10, role->jing = 100;
  wb_NowTime += 1000;
  Window().SelectTeachRow(0);
  Window().StudyOnePoint();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"自宫者才可学习"});
  EXPECT_TRUE(TakeSent().empty());
  Window().SelectTeachRow(1);
  Window().StudyOnePoint();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(kLiteracy, 1)});
}

TEST_F(StudyWindowTest, RefusalsInTheirOrder) {
  role->castrated = 1, role->jing = 100;
  wb_NowTime += 1000;
  Window().SelectTeachRow(0);
  Window().StudyOnePoint();
  role->studyPoints = 5;
  Window().StudyPoints(6);
  role->jing = 1;
  Window().StudyOnePoint();
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{"没有学习点数不能学", "学习点数不足", "精不足无法学习"}));
  EXPECT_TRUE(TakeSent().empty());
}

// The checks after the learning condition: an art needs a free skill slot, a basic skill needs
// none; a held skill at the teacher's highest level is refused.
TEST_F(StudyWindowTest, SlotsAndTheTeachersHighestLevelDecide) {
  role->castrated = 1, role->studyPoints = 10, role->jing = 100, role->combatExp = 1000000;
  for (RoleSkill& s : role->skills) s.id = 2000;
  const struct {
    uint16_t id, highest, basicLevel;
    const char* notice;  // nullptr: one point is studied
  } cases[] = {
      {kArt, 50, 0, "学习项目已满"},
      {8001, 30, 30, "学习的技能等级已达极限"},
      {8001, 30, 29, nullptr},
  };
  for (const auto& c : cases) {
    role->basicSkills[0] = {c.basicLevel, 0};
    OpenStudyWindow({{"Row", c.id, c.highest}}, kTeacher, "Old", 0);
    Window().ShowOwnSkills(0);
    TakeSent();
    wb_NowTime += 1000;
    Window().SelectTeachRow(0);
    Window().StudyOnePoint();
    if (c.notice) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << c.id << " " << c.basicLevel;
      EXPECT_TRUE(TakeSent().empty()) << c.id << " " << c.basicLevel;
    } else {
      EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(c.id, 1)});
    }
  }
}

// A double click studies the teach row last clicked, unless an own row was clicked since; a click
// in the list's area off its rows chooses none, and a row past the list cannot be chosen.
TEST_F(StudyWindowTest, ADoubleClickStudiesTheClickedTeachRow) {
  role->castrated = 1, role->studyPoints = 10, role->jing = 100;
  role->basicSkills[0] = {10, 0};
  Window().ShowOwnSkills(0);
  wb_NowTime += 1000;
  TVorn_StudyWugon& w = Window();
  const int32_t offRows = w.Top + 180 + 21 * 2 + 5;  // in the teach list's area, below its rows
  w.SelectTeachRow(2);
  EXPECT_EQ(w.teachSelected, -1);
  w.MouseDown({}, w.Left + 150, offRows);
  w.DblClick();
  EXPECT_TRUE(TakeSent().empty());
  w.MouseDown({}, w.Left + 150, w.Top + 180 + 5);  // Palm
  w.DblClick();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(kArt, 1)});
  wb_NowTime += 1000;
  w.MouseDown({}, w.Left + 450, w.Top + 180 + 5);  // the own list's first row
  w.MouseDown({}, w.Left + 150, offRows);
  w.DblClick();
  EXPECT_TRUE(TakeSent().empty()) << "an own row was clicked since";
}

// A right click on a teach row asks for the points, except in the book of recorded arts.
TEST_F(StudyWindowTest, TheCopyBookAsksForNoPoints) {
  TVorn_StudyWugon& npc = Window();
  npc.RightMouseDown({}, npc.Left + 150, npc.Top + 185);
  EXPECT_EQ(Prompt(), "请输入要学习'Palm'的点数");
  TextInputForm->Cancel();
  OpenStudyWindow({{"Palm", kArt, 100}}, 0, "Book", TVorn_StudyWugon::kCopyBook);
  TVorn_StudyWugon& book = Window();
  book.RightMouseDown({}, book.Left + 150, book.Top + 185);
  EXPECT_EQ(Prompt(), "");
}

TEST_F(StudyWindowTest, AnUnansweredRequestHoldsTheCloseForFiveSeconds) {
  role->castrated = 1, role->studyPoints = 10, role->jing = 100;
  wb_NowTime += 1000;
  Window().SelectTeachRow(0);
  Window().StudyOnePoint();
  TakeSent();
  wb_NowTime += 4999;
  Window().Close();
  ASSERT_TRUE(StudyWindow) << "held while the request is unanswered";
  Window().ApplyStudyResult("1003@1@5@9@85@");
  Window().Close();
  EXPECT_FALSE(StudyWindow);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x24\x05\x01"s});
}

TEST_F(StudyWindowTest, WalkingAwayClosesAndTellsTheServerOnce) {
  Window().ready = false;
  GetOwnMan()->SetX(GetOwnMan()->GetX() + 1);
  Window().Draw(*MenuHandler);
  EXPECT_FALSE(StudyWindow) << "a frame finds the own man moved";
  OpenStudyWindow({}, kTeacher, "Old", 0);
  Window().LeaveByWalking();
  const std::vector<std::string> sent = SentHeads(2);
  EXPECT_EQ(sent, (std::vector<std::string>{"\x24\x05"s, "\x70\x02"s, "\x24\x05"s}))
      << "the second leave within a second is not told again";
}

TEST_F(StudyWindowTest, AResultForANewArtAddsTheLastRowAndScrollsToIt) {
  for (uint16_t i = 0; i < 9; ++i) role->skills[i] = {0, 1, 0, uint16_t(2000 + i)};
  Window().ShowOwnSkills(0);
  Window().ApplyStudyResult("1003@1@7@9@85@");
  ASSERT_EQ(Window().own.size(), 10u);
  EXPECT_EQ(Window().own.back().name, "Palm");
  EXPECT_EQ(Window().ownFirst, 2);
  EXPECT_EQ(role->skills[9].id, kArt);
  EXPECT_EQ(role->studyPoints, 9);
  EXPECT_EQ(role->jing, 85);
  Window().ApplyStudyResult("2008@4@0@9@85@");
  EXPECT_EQ(Window().ownSelected, 8);
  EXPECT_EQ(Window().ownFirst, 1);
  EXPECT_EQ(role->skills[8].level, 4);
}

TEST_F(StudyWindowTest, TheLastTwoBasicSkillsChangePlacesAtTheBoundary) {
  role->basicSkills[13] = {3, 0};
  Window().ShowOwnSkills(0);
  ASSERT_EQ(Window().own.size(), 1u);
  EXPECT_EQ(Window().own[0].id, 8015) << "record 14 is listed under 8015";
  Window().ApplyStudyResult("8014@4@1@9@85@");
  EXPECT_EQ(Window().own[0].level, 4);
  EXPECT_EQ(role->basicSkills[13].level, 4);
}

TEST(StudyThumb, ADraggedThumbGivesTheFirstRowBack) {
  for (auto [top, count, first] :
       {std::tuple{177, 8, 0}, {307, 8, 0}, {307, 9, 1}, {242, 18, 5}, {176, 18, 0}, {400, 18, 10}})
    EXPECT_EQ(StudyFirstOfThumb(top, count), first) << top << "/" << count;
}

TEST_F(StudyWindowTest, DraggingAThumbScrollsItsColumnAndLettingGoPlacesIt) {
  for (uint16_t i = 0; i < 18; ++i) role->skills[i] = {1, 1, 0, uint16_t(2000 + i)};
  Window().ShowOwnSkills(0);
  Twb_ScrollButton& thumb = *Window().ownThumb;
  EXPECT_EQ(thumb.Top, 177);
  thumb.Dragging = true;
  thumb.GrabOffset = 0;
  thumb.MoveTo(250);
  EXPECT_EQ(Window().ownFirst, 5) << "(250 - 177) x 10 / 130";
  thumb.MouseUp({}, 0, 250);
  EXPECT_EQ(thumb.Top, StudyThumbTop(5, 18));
  EXPECT_EQ(Window().teachFirst, 0) << "the other column stays";
}

TEST_F(StudyWindowTest, RequestsAddNoWidgets) {
  role->castrated = 1, role->studyPoints = 100, role->jing = 1000;
  const int32_t children = Window().ChildCount;
  Window().SelectTeachRow(0);
  for (int i = 0; i < 3; ++i) {
    wb_NowTime += 1000;
    Window().StudyOnePoint();
    Window().ApplyStudyResult("1003@1@5@99@900@");
  }
  EXPECT_EQ(TakeSent().size(), 3u);
  EXPECT_EQ(Window().ChildCount, children);
}

// With the delayed-study flag a number study waits a minute under the waiting cursor and then
// sends the points asked for; under 200 精 it is refused; a double click sends nothing but from
// the book of recorded arts.
TEST_F(StudyWindowTest, TheDelayedStudyGoesOutAMinuteLaterWithThePointsAskedFor) {
  shell->delayed = true;
  role->castrated = 1, role->studyPoints = 100, role->insight = 10;
  struct Case {
    uint16_t jing;
    const char* notice;
  };
  for (const Case& c : {Case{199, "精不足无法学习"}, Case{200, nullptr}}) {
    role->jing = c.jing;
    Window().ready = true;
    Window().SelectTeachRow(0);
    Window().StudyPoints(20);
    EXPECT_TRUE(TakeSent().empty()) << c.jing;
    EXPECT_EQ(TakeNotices(),
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    EXPECT_EQ(Window().ready, c.notice != nullptr) << c.jing;
  }
  EXPECT_EQ(Cursor->Kind, Twb_Cursor::kWaitingKind);
  EXPECT_TRUE(Cursor->CommandMode);
  wb_NowTime += 60000;
  Window().Tick();
  EXPECT_TRUE(TakeSent().empty()) << "a minute has not passed";
  wb_NowTime += 1;
  Window().Tick();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(kArt, 20)}) << "not the 13 counted";
  EXPECT_FALSE(Cursor->CommandMode);
  EXPECT_EQ(Window().delayedStart, 0u);
  Window().Tick();
  EXPECT_TRUE(TakeSent().empty()) << "sent once";

  wb_NowTime += 1000;
  Window().SelectTeachRow(0);
  Window().StudyOnePoint();
  EXPECT_TRUE(TakeSent().empty()) << "a double click from an NPC waits for nothing";
  Window().mode = TVorn_StudyWugon::kCopyBook;
  Window().StudyOnePoint();
  EXPECT_EQ(SentHeads(4), std::vector<std::string>{Bytes().U8(163).U8(2).U16(kArt).str()});
}

// Fast spending: at least 1000 points; the request waits for the server's wait to pass the
// points over the rate (a master's goes to the panel's master); 8 minutes after the pill the
// stage controller ends it.
TEST_F(StudyWindowTest, FastSpendingSendsTheStoredPointsOnceTheServersWaitHasPassed) {
  role->castrated = 1, role->studyPoints = 5000, role->jing = 90, role->shen = 7;
  role->innerForce = 8;
  CommandPanelValues& panel = Panel();
  panel.quickPointSpending = true, panel.quickRate = 250;
  Window().SelectTeachRow(0);
  Window().StudyPoints(999);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"在快速消点状态下 至少要1000点才能消"});
  Window().StudyPoints(1000);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x98\xAA"s});
  EXPECT_TRUE(Window().fastPending);
  EXPECT_EQ(std::tuple(role->jing, role->shen, role->innerForce), std::tuple(0, 0, 0));
  Window().Tick();
  EXPECT_TRUE(TakeSent().empty()) << "no wait from the server yet";
  panel.waitStart = wb_NowTime, panel.waitRunning = true;
  wb_NowTime += 4000;
  Window().Tick();
  EXPECT_TRUE(TakeSent().empty()) << "1000 points at 250 a second wait 4 s";
  wb_NowTime += 1;
  Window().Tick();
  EXPECT_EQ(SentHeads(7), std::vector<std::string>{Study(kArt, 1000)});
  EXPECT_EQ(panel.waitStart, 0u);
  EXPECT_FALSE(Window().fastPending);

  // A master's study goes to the master the panel picked.
  Window().mode = TVorn_StudyWugon::kPlayerTeacher;
  panel.studyPartner = 77;
  Window().StudyPoints(1000);
  TakeSent();
  panel.waitStart = wb_NowTime;
  wb_NowTime += 4001;
  Window().Tick();
  EXPECT_EQ(SentHeads(10),
            std::vector<std::string>{Bytes().U8(153).U8(18).I32(77).U16(kArt).U16(1000).str()});

  panel.quickEnd = wb_NowTime;
  wb_NowTime += 480000;
  Window().Tick();
  EXPECT_EQ(shell->ended, 0);
  wb_NowTime += 1;
  Window().Tick();
  Window().Tick();
  EXPECT_EQ(shell->ended, 1) << "ended once, 8 minutes after the pill";
  EXPECT_EQ(panel.quickEnd, 0u);
}

// An NPC teacher opens the window with what he teaches: his number as the teacher, mode 0,
// [36][5][2], the own list shown modal.
class StudyOpenerTest : public StudyWindowTest {
 protected:
  void SetUp() override {
    InstallSkillsAnswers();
    StudyWindowTest::SetUp();
    Window().Close();
    TakeSent();
  }
};

TEST_F(StudyOpenerTest, AnNpcTeacherOpensTheWindowWithWhatHeTeaches) {
  role->literacy = 3;
  Reach<SkillsPort>().ShowStudyWindow(39032, "Master", {{kLiteracy, 100, "读书识字"}});
  ASSERT_TRUE(StudyWindow);
  EXPECT_EQ(Window().mode, TVorn_StudyWugon::kNpcTeacher);
  EXPECT_EQ(Window().teacherId, 39032);
  EXPECT_EQ(Window().teacherName, "Master");
  ASSERT_EQ(Window().teach.size(), 1u);
  EXPECT_EQ(Window().teach[0].highest, 100);
  ASSERT_EQ(Window().own.size(), 1u);
  EXPECT_EQ(Window().own[0].name, "读书识字");
  EXPECT_EQ(MenuHandler->Modal, StudyWindow.get());
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x24\x05\x02"s});
}

// A pill that starts fast spending gives the rate and the time its 8 minutes count from.
TEST_F(StudyOpenerTest, APillStartsTheFastSpendingClock) {
  Reach<SkillsPort>().StartQuickSpending(63555, 2500);
  EXPECT_EQ(Panel().quickRate, 2500);
  EXPECT_EQ(Panel().quickEnd, wb_NowTime);
}

}  // namespace
