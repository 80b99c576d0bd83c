// Studying from books: the role's values each book asks for, and the server's study result.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "world/tests/notice_link.h"
#include "world/tests/role_fixture.h"

namespace {

class RoleStudyTest : public RoleTest {};

// 35041 is [96][A1 88][slot][count] on the wire.
TEST_F(RoleStudyTest, EachBookAsksForItsValuesAndTheFirstLackIsTold) {
  // Most rows sit on either side of a limit. For book 40000, insight 10 gives 20 - 5 = 15, so shen
  // 14 is refused and 15 passes; insight 40 gives 0, which is raised to 2, so shen 1 is refused.
  const struct {
    uint16_t book;
    uint16_t shen, jing, points, literacy, insight;
    int32_t baleful;
    const char* refusal;  // nullptr: the request goes out
  } cases[] = {
      {35041, 14, 0, 0, 0, 0, 0, "神不足"},
      {35041, 15, 0, 0, 51, 0, 0, "此书已阅读完毕"},
      {35041, 15, 0, 0, 50, 0, 0, nullptr},
      {35048, 20, 0, 0, 0, 0, 0, "煞气已除"},
      {35048, 20, 0, 0, 0, 0, 1, nullptr},
      {35052, 20, 19, 1, 0, 0, 0, "精不足"},
      {35052, 19, 20, 1, 0, 0, 0, "神不足"},
      {35052, 20, 20, 0, 0, 0, 0, "学习点数不足"},
      {35052, 20, 20, 1, 0, 0, 0, nullptr},
      // Another book: shen 20 less half the insight, and never below 2.
      {40000, 14, 0, 0, 0, 10, 0, "神不足"},
      {40000, 15, 0, 0, 0, 10, 0, nullptr},
      {40000, 2, 0, 0, 0, 40, 0, nullptr},
      {40000, 1, 0, 0, 0, 40, 0, "神不足"},
  };
  for (const auto& c : cases) {
    role->shen = c.shen;
    role->jing = c.jing;
    role->studyPoints = c.points;
    role->literacy = c.literacy;
    role->insight = uint8_t(c.insight);
    role->baleful = c.baleful;
    net->notices.clear();
    role->StudyBook(c.book, 7, 3);
    // Sent hands over what has gone out since it was last asked, so each case sees its own request
    // alone.
    const std::vector<std::string> sent = Sent();
    if (c.refusal) {
      EXPECT_EQ(net->notices, std::vector<std::string>{c.refusal}) << c.book << " " << c.shen;
      EXPECT_TRUE(sent.empty()) << c.book;
    } else {
      EXPECT_TRUE(net->notices.empty()) << c.book << " " << c.shen;
      ASSERT_EQ(sent.size(), 1u) << c.book;
      // A special art's book sends no slot and count.
      EXPECT_EQ(sent[0].substr(9), c.book == 40000 ? "00 00 00" : "07 00 03") << c.book;
    }
  }
  // The count travels in one byte, so 256 is refused with an error instead of being cut to 0.
  EXPECT_THROW(role->StudyBook(35041, 7, 256), RangeError);
}

TEST_F(RoleStudyTest, TheSwordBookAndASpecialArtRefuseWhatIsAlreadyHigh) {
  // These values satisfy book 35052, as the table above shows, so the refusal can come from
  // nothing but art 1007 standing at level 30.
  role->shen = role->jing = 20;
  role->studyPoints = 1;
  role->SetSkill(1007, 30, 0);
  role->StudyBook(35052, 1, 1);
  EXPECT_EQ(net->notices.back(), "武功等级过高，无法再练");
  role->skillCount = 50;
  role->StudyBook(40000, 1, 1);
  EXPECT_EQ(net->notices.back(), "可以学习的特殊武功已经满了");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleStudyTest, AStudyResultSetsTheArtAndTheRolesPointsAndJing) {
  // The fields are art, level, experience, study points and jing, each closed by @. Art 8003 lands
  // in basicSkills[2].
  role->ApplyStudyResult("8003@12@340@77@95@", false);
  EXPECT_EQ(role->basicSkills[2].level, 12);
  EXPECT_EQ(role->basicSkills[2].exp, 340);
  EXPECT_EQ(role->studyPoints, 77);
  EXPECT_EQ(role->jing, 95);
  EXPECT_EQ(net->notices, std::vector<std::string>{"研读后，目前的精：95"});

  // Number 55555 stands for literacy rather than an art, so its level and experience go to the
  // role's own fields.
  role->ApplyStudyResult("55555@4@9@1@2@", true);
  EXPECT_EQ(role->literacy, 4);
  EXPECT_EQ(role->literacyExp, 9);
  EXPECT_EQ(net->notices.size(), 1u);  // quiet

  role->ApplyStudyResult("1203@5@6@1@2@", true);
  EXPECT_TRUE(role->HasSkill(1203));
  EXPECT_EQ(role->skillCount, 1);
  // A second result for a known art updates it; adding it again would make skillCount 2.
  role->ApplyStudyResult("1203@8@6@1@2@", true);
  EXPECT_EQ(role->skillCount, 1);

  // A bad or short text, or a value above 16 bits, stores nothing.
  for (const char* bad : {"8003@12@340@77@", "8003@x@340@77@95@", "8003@12@340@77@95"}) {
    EXPECT_THROW(role->ApplyStudyResult(bad, true), std::invalid_argument) << bad;
  }
  EXPECT_THROW(role->ApplyStudyResult("8003@1@1@65536@1@", true), RangeError);
  // Points 1 come from the last good result and level 12 from the first, so a failing text must be
  // checked whole before anything is written.
  EXPECT_EQ(role->studyPoints, 1);
  EXPECT_EQ(role->basicSkills[2].level, 12);
}

}  // namespace
