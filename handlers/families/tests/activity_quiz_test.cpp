// The quiz challenge's sub-codes of the activity family.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/globals.h"
#include "features/events/challenge_quiz.h"
#include "features/events/quiz_score_form.h"
#include "handlers/families/activity_messages.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/form_drop.h"
#include "ui/wb_menu.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Drives sub-codes 12 to 17 and 45 through HandleActivityMessage, then reads the windows, the
// notices, the requests and the own role. The Take calls empty what they return, so each check
// sees only what came since the last one.
class ActivityQuizTest : public SocialTest {
 protected:
  // Builds sub-code 12 with its five texts, the question first and then the four answers in order.
  // The defaults are one letter each, so a test names only the texts it cares about.
  static Bytes Question(const std::string& q, const std::string& a1, const std::string& a2 = "b",
                        const std::string& a3 = "c", const std::string& a4 = "d") {
    return Bytes{12}.ShortText(q, 0).ShortText(a1, 0).ShortText(a2, 0).ShortText(a3, 0).ShortText(
        a4, 0);
  }
  // Every shorter cut of the message is dropped and changes nothing the test sees.
  void ExpectEveryCutDropped(const std::string& whole) {
    // Starts at 1 because an empty payload would not even hold the sub-code, and stops before the
    // full size, so the whole message is never sent from here.
    for (size_t cut = 1; cut < whole.size(); ++cut) {
      EXPECT_THROW(HandleActivityMessage(whole.substr(0, cut)), RangeError) << cut;
    }
  }
};

TEST_F(ActivityQuizTest, AQuestionOpensTheQuizWindowWithTextsCutToTheirLines) {
  // Both texts are over their limits: 120 characters come back as 100 and 40 as 30, while the
  // one-letter last answer stays as it was sent.
  HandleActivityMessage(Question(std::string(120, 'q'), std::string(40, 'a')).str());
  ASSERT_TRUE(ChallengeQuiz);
  EXPECT_EQ(MenuHandler->Modal, ChallengeQuiz.get()) << "the answer takes the input";
  EXPECT_TRUE(ChallengeQuiz->Visible);
  EXPECT_EQ(ChallengeQuiz->Record.question, std::string(100, 'q'));
  EXPECT_EQ(ChallengeQuiz->Record.answers[0], std::string(30, 'a'));
  EXPECT_EQ(ChallengeQuiz->Record.answers[3], "d");
  // The next question replaces the texts in the same window.
  Ttal_StitchQA* first = ChallengeQuiz.get();
  HandleActivityMessage(Question("Q2", "A").str());
  EXPECT_EQ(ChallengeQuiz.get(), first);
  EXPECT_EQ(ChallengeQuiz->Record.question, "Q2");
}

TEST_F(ActivityQuizTest, AQuestionCutShortOpensNothing) {
  // No window exists when this test starts, so its absence afterwards shows that no cut leaves a
  // half-filled one behind.
  ExpectEveryCutDropped(Question("Q", "A").str());
  EXPECT_FALSE(ChallengeQuiz);
}

TEST_F(ActivityQuizTest, AnswerResultsTellOrAskForTheFollowUp) {
  // Results 1 and 2 only tell a notice, 3 only sends a request, and 0 and 4 lie just outside the
  // known range and do neither.
  const std::pair<uint8_t, Strings> cases[] = {
      {1, {"答对了"}}, {2, {"答错了"}}, {3, {}}, {0, {}}, {4, {}}};
  for (const auto& [result, notices] : cases) {
    HandleActivityMessage(Bytes{13, result}.str());
    EXPECT_EQ(TakeNotices(), notices) << int(result);
    EXPECT_EQ(TakeRequests(), result == 3 ? Strings{"11 01 E2 7C 00 04"} : Strings{})
        << int(result);
  }
  // The sub-code without its result byte is refused rather than read as result 0.
  EXPECT_THROW(HandleActivityMessage(Bytes{13}.str()), RangeError);
}

// The totals turn the quiz window into the results; the rate is a whole percentage.
TEST_F(ActivityQuizTest, TheTotalsShowTheRateOfRightAnswers) {
  struct Case {
    uint16_t right, wrong;
    const char* rate;
  };
  // The rate is right * 100 / (right + wrong) with the fraction cut off, so 1 of 3 gives 33. With
  // no answers at all it is 0, which needs its own case because the divisor would be zero.
  const Case cases[] = {{3, 1, "本次活动答对率75_"},
                        {0, 0, "本次活动答对率0_"},
                        {1, 2, "本次活动答对率33_"},
                        {7, 0, "本次活动答对率100_"}};
  for (const Case& c : cases) {
    DropForm(ChallengeQuiz);  // a totals message without the window makes it
    // The 42 comes back as the running total in answers[0], apart from the counts of this round.
    HandleActivityMessage(Bytes{14}.U16(c.right).U16(c.wrong).I32(42).I32(0).str());
    ASSERT_TRUE(ChallengeQuiz);
    EXPECT_EQ(ChallengeQuiz->Record.answers[3], c.rate);
    EXPECT_EQ(ChallengeQuiz->Finished, 1);
  }
  // These lines read the window left by the last case, 7 right and 0 wrong, so reordering the
  // table changes what they must expect.
  EXPECT_EQ(ChallengeQuiz->Record.question, "「智力大挑战活动结束」");
  EXPECT_EQ(ChallengeQuiz->Record.answers[0], "累计答对42题");
  EXPECT_EQ(ChallengeQuiz->Record.answers[1], "本次活动一共答对7题");
  EXPECT_EQ(ChallengeQuiz->Record.answers[2], "本次活动一共答错0题");
  EXPECT_EQ(MenuHandler->Modal, ChallengeQuiz.get());
  // Confirming also drops the finished window, and the check after the cuts below relies on it
  // being gone.
  ChallengeQuiz->Confirm();
  EXPECT_TRUE(TakeRequests().empty()) << "the finished window sends no answer";
  EXPECT_FALSE(ChallengeQuiz);
  ExpectEveryCutDropped(Bytes{14}.U16(1).U16(1).I32(1).I32(0).str());
  EXPECT_FALSE(ChallengeQuiz);
}

TEST_F(ActivityQuizTest, ScoreValuesReachOnlyAnOpenScoreWindow) {
  // Unlike the totals, score values do not create their window; without one they are ignored and
  // no error is raised.
  HandleActivityMessage(Bytes{15}.I32(12).I32(300).str());
  EXPECT_FALSE(QuizScoreForm);
  QuizScoreForm.Create();
  TakeRequests();
  HandleActivityMessage(Bytes{15}.I32(12).I32(300).str());
  EXPECT_EQ(QuizScoreForm->Correct, 12);
  EXPECT_EQ(QuizScoreForm->Points, 300);
  // The first value is complete here and only the second is cut, yet Correct stays 12: both are
  // read before either is stored.
  EXPECT_THROW(HandleActivityMessage(Bytes{15}.I32(1).U16(1).str()), RangeError);
  EXPECT_EQ(QuizScoreForm->Correct, 12);
}

// Appends one six-byte record: item, two filler fields of three bytes together, and the count. It
// returns the same buffer so calls can be nested, and the innermost call is then appended first.
Bytes& Exchanged(Bytes& b, uint16_t item, uint8_t count) {
  return b.U16(item).U16(0xFFFF).U8(9).U8(count);
}

// One notice per item in the order the items first came, with the counts summed; six items at
// most.
TEST_F(ActivityQuizTest, ExchangeResultsAreSummedPerItem) {
  for (uint16_t id = 5001; id <= 5007; ++id) DefineTestItem({.id = id, .kind = 1});
  Bytes three{16};
  // Gives the records 5001 x2, 5002 x1, 5001 x3. Item 5001 sums to 5 and keeps its first place
  // ahead of 5002.
  Exchanged(Exchanged(Exchanged(three, 5001, 2), 5002, 1), 5001, 3);
  HandleActivityMessage(three.str());
  EXPECT_EQ(TakeNotices(), (Strings{"恭喜你兑换到『i001 X5』！", "恭喜你兑换到『i002 X1』！"}));
  Bytes seven{16};
  // Items 5001 to 5006 take the six entries and 5007 finds none. A later record for 5006 still
  // adds to its entry although the list is full, giving X2.
  for (uint16_t id = 5001; id <= 5007; ++id) Exchanged(seven, id, 1);
  Exchanged(seven, 0, 4);  // no item: no entry of its own
  Exchanged(seven, 5006, 1);
  HandleActivityMessage(seven.str());
  const Strings told = TakeNotices();
  ASSERT_EQ(told.size(), 6u);
  EXPECT_EQ(told.back(), "恭喜你兑换到『i006 X2』！");
  // A message with no records is whole and simply tells nothing.
  HandleActivityMessage(Bytes{16}.str());
  EXPECT_TRUE(TakeNotices().empty());
  // A cut record, or an item the table lacks, tells nothing at all.
  for (size_t cut = 2; cut < 13; ++cut) {
    // With one sub-code byte and six bytes a record, length 7 is one complete record and would be
    // accepted, so the loop passes over it.
    if ((cut - 1) % 6 == 0) continue;  // whole records
    EXPECT_THROW(HandleActivityMessage(three.str().substr(0, cut)), RangeError) << cut;
  }
  Bytes unknown{16};
  // The known item comes first, yet no notice for it appears, so every item is looked up before
  // anything is told.
  EXPECT_THROW(HandleActivityMessage(Exchanged(Exchanged(unknown, 5001, 1), 6000, 1).str()),
               RangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ActivityQuizTest, TheSignUpTellsTheResultAndTakesTheMoneyThatFollows) {
  wb_Role1->money = 5000;
  // Results 2 and 3 are accepted with no money behind them, and the role's money then stays as it
  // is.
  HandleActivityMessage(Bytes{17, 2}.str());
  EXPECT_EQ(TakeNotices(), Strings{"非报名时间！"});
  EXPECT_EQ(wb_Role1->money, 5000u);
  HandleActivityMessage(Bytes{17, 1}.I32(4000).str());
  EXPECT_EQ(TakeNotices(), Strings{"「智力大挑战活动」，报名成功"});
  EXPECT_EQ(wb_Role1->money, 4000u);
  HandleActivityMessage(Bytes{17, 3}.str());
  EXPECT_EQ(TakeNotices(), Strings{"已经报名..."});
  // An unknown result tells nothing, but the money that follows it is still taken.
  HandleActivityMessage(Bytes{17, 9}.I32(3000).str());
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(wb_Role1->money, 3000u);
  // Leaves one to three of the four money bytes. The notice has gone out by the time the read
  // fails, while the money keeps its old 3000.
  for (size_t more = 1; more < 4; ++more) {
    EXPECT_THROW(HandleActivityMessage(Bytes{17, 1}.I32(10).str().substr(0, 2 + more)), RangeError);
    EXPECT_EQ(TakeNotices(), Strings{"「智力大挑战活动」，报名成功"}) << "told before the money";
  }
  EXPECT_EQ(wb_Role1->money, 3000u);
  EXPECT_THROW(HandleActivityMessage(Bytes{17}.str()), RangeError);
  EXPECT_TRUE(TakeNotices().empty());
}

// Joining counts only on the four quiz maps; leaving clears the flag anywhere.
TEST_F(ActivityQuizTest, ParticipationStartsOnlyOnAQuizMap) {
  Twb_Man* own = GetOwnMan();
  ASSERT_NE(own, nullptr);
  // Map 1301 is next to a quiz map and must not count, so the maps are matched exactly and not by
  // range.
  const std::pair<uint16_t, uint8_t> maps[] = {{1300, 1}, {2800, 1}, {3300, 1},
                                               {8100, 1}, {5000, 0}, {1301, 0}};
  for (auto [map, flag] : maps) {
    // Reset on each pass, otherwise a flag set on an earlier map would hide a join that did
    // nothing.
    wb_Role1->itemUse.quizFlag = 0;
    own->map = map;
    HandleActivityMessage(Bytes{45, 1}.str());
    EXPECT_EQ(wb_Role1->itemUse.quizFlag, flag) << map;
  }
  // Joining cancels what the role was doing: a teleport under way ends where it started.
  for (auto [map, cancelled] : {std::pair<uint16_t, bool>{5000, false}, {1300, true}}) {
    own->map = map;
    // The man stands at 60 and his teleport began at 120, so his height tells whether joining
    // cancelled it: 120 on map 1300, still 60 on map 5000.
    own->SetY(60);
    own->actionState = kManTeleporting;
    own->teleport.active = 1;
    own->teleport.startY = 120;
    HandleActivityMessage(Bytes{45, 1}.str());
    EXPECT_EQ(own->GetY(), cancelled ? 120 : 60) << map;
    own->teleport.active = 0;
  }
  wb_Role1->itemUse.quizFlag = 1;
  // Value 3 is neither joining nor leaving and must not touch the flag.
  HandleActivityMessage(Bytes{45, 3}.str());
  EXPECT_EQ(wb_Role1->itemUse.quizFlag, 1);
  HandleActivityMessage(Bytes{45, 2}.str());
  EXPECT_EQ(wb_Role1->itemUse.quizFlag, 0);
  EXPECT_THROW(HandleActivityMessage(Bytes{45}.str()), RangeError);
}

}  // namespace
