// The study window: the 精 a point costs, how many points a number study counts, the gap
// between requests, the learning check that literacy skips, the close held by an unanswered
// request, leaving by walking away, and a study result for a new art.
#include "windows/skills/study_window.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

using namespace std::string_literals;

constexpr uint16_t kArt = 1003, kLiteracy = 55555;
constexpr int32_t kTeacher = 0x0102;

class StudyWindowTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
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

}  // namespace
